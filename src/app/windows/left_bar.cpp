/*
 * Builds the main window's left bar as a 170-pixel frame whose vertical layout takes, in the
 * constructor's order, a bold heading for each group followed by that group's buttons, so the
 * order of the addGroup and addButton calls is the order on screen. Each button is a SpeedButton
 * that paints its caption trimmed while its text keeps the blanks it was given.
 */
#include "app/windows/left_bar.h"

#include <QLabel>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace albor {
namespace {

// Some of the product's captions end in blanks ("Entidades          "); the button keeps the
// caption as given but centres the words alone.
class SpeedButton final : public QToolButton {
  public:
    using QToolButton::QToolButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // Only the copy of the text in the style option is trimmed, so text() still returns the
        // caption as given while the painted words centre, e.g. "Entidades          " is drawn as
        // "Entidades".
        option.text = option.text.trimmed();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

}  // namespace

LeftBar::LeftBar(QWidget* parent) : QFrame(parent), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("BarraLateral"));
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(170);
    addGroup(QStringLiteral("Exportar Arquivos"));
    SmGeraTXT = addButton("SmGeraTXT", QStringLiteral("Gerador  Arq.    "));
    addGroup(QStringLiteral("Parâmetros"));
    BTNREC = addButton("BTNREC", QStringLiteral("Classif. Receita"));
    BtnObra = addButton("BtnObra", QStringLiteral("Cad. Obras"));
    BtnDeducao = addButton("BtnDeducao", QStringLiteral("Rec. Dedução"));
    BtnImporta = addButton("BtnImporta", QStringLiteral("Import. Orva"));
    SbUnid = addButton("SbUnid", QStringLiteral("Unidade Orçam."));
    SpeedButton2 = addButton("SpeedButton2", QStringLiteral("Fundos"));
    BTNENT = addButton("BTNENT", QStringLiteral("Entidades          "));
    addGroup(QStringLiteral("Anexos"));
    sbmod23 = addButton("sbmod23", QStringLiteral(" Modelo 23"));
    // The final stretch takes the spare height, keeping the headings and buttons packed at the top
    // of the bar.
    layout_->addStretch();
}

void LeftBar::addGroup(const QString& caption) {
    auto* heading = new QLabel(caption, this);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    // Margins of 8 pixels above and 2 below set each group's heading apart from the buttons of the
    // group before it.
    heading->setContentsMargins(0, 8, 0, 2);
    layout_->addWidget(heading);
}

// Speed buttons: they never take the focus from the control being typed in.
QToolButton* LeftBar::addButton(const char* name, const QString& caption) {
    auto* button = new SpeedButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Expanding horizontally, every button fills the bar's fixed width, so the trimmed captions
    // centre across the whole bar.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout_->addWidget(button);
    return button;
}

}  // namespace albor
