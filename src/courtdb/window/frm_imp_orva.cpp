/*
 * Shows and saves the court program's database path for the year's entity. The constructor builds
 * the layout: a bold header, a caption, the path field with a browse button, and
 * Confirmar/Cancelar on the right. On the first show, FormShow reads the key from the year's
 * connection and the path stored under it in the settings file. The key stays in key_, so
 * Confirmar saves the edited path under that same key. Browsing only fills the field; nothing is
 * written until Confirmar.
 */
#include "courtdb/window/frm_imp_orva.h"

#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "courtdb/orva_path_saving.h"
#include "errors/exception_handler.h"
#include "platform/ui/message_service.h"

namespace albor {
namespace {

// Sets the Qt object name and returns the same widget, so each member is created, named and
// assigned in one expression.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The court program's file; elsewhere than Windows its database is a SQLite file.
ui::FileFilter orvaFilter() {
#ifdef Q_OS_WIN
    return {QStringLiteral("Arquivo Orva"), {QStringLiteral("Orva.mdb")}};
#else
    return {QStringLiteral("Arquivo Orva"),
            {QStringLiteral("Orva.mdb"), QStringLiteral("*.db"), QStringLiteral("*.sqlite"),
             QStringLiteral("*.sqlite3")}};
#endif
}

QLabel* header(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("  Parâmetros de Importação para o Orva"), parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

TFrmImpOrva::TFrmImpOrva(Services services, QWidget* parent)
    : QDialog(parent), s_(std::move(services)) {
    setObjectName(QStringLiteral("FrmImpOrva"));
    setWindowTitle(QStringLiteral("TCE - QZ"));
    EdtCaminho = named(new QLineEdit(this), "EdtCaminho");
    EdtCaminho->setMinimumWidth(420);
    RzRapidFireButton1 = named(new QToolButton(this), "RzRapidFireButton1");
    RzRapidFireButton1->setText(QStringLiteral("..."));
    RzBitBtn1 = named(new QPushButton(QStringLiteral("Confirmar"), this), "RzBitBtn1");
    RzBitBtn2 = named(new QPushButton(QStringLiteral("Cancelar"), this), "RzBitBtn2");

    auto* grid = new QGridLayout(this);
    // The header spans both grid columns of row 0; the path field and the browse button share row
    // 2.
    grid->addWidget(header(this), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Caminho do Banco de Dados do Orva"), this), 1, 0, 1,
                    2);
    grid->addWidget(EdtCaminho, 2, 0);
    grid->addWidget(RzRapidFireButton1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    grid->addLayout(buttons, 3, 0, 1, 2);

    // Browse and Confirmar run their handlers inside guarded; Cancelar only closes the dialog with
    // a rejected result.
    connect(RzRapidFireButton1, &QToolButton::clicked, this,
            [this] { guarded([this] { RzRapidFireButton1Click(); }); });
    connect(RzBitBtn1, &QPushButton::clicked, this,
            [this] { guarded([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmImpOrva::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // shown_ limits FormShow to the first show, so showing the dialog again does not replace an
    // edited path with the stored one.
    if (!shown_) {
        shown_ = true;
        guarded([this] { FormShow(); });
    }
}

void TFrmImpOrva::FormShow() {
    // key_ must be read before any Confirmar, because RzBitBtn1Click saves under it.
    key_ = courtdb::readOrvaKey(s_.Conexao);
    EdtCaminho->setText(courtdb::readOrvaPath(s_.settingsFile, key_));
}

void TFrmImpOrva::RzRapidFireButton1Click() {
    // A cancelled pick returns an empty optional and leaves the field as it was.
    if (const auto file = s_.messages.pickFile(windowTitle(), orvaFilter()))
        EdtCaminho->setText(*file);
}

void TFrmImpOrva::RzBitBtn1Click() {
    // On a false return the dialog stays open with focus on the path for correction. On success a
    // box with only Ok confirms the save; the dialog stays open in both cases.
    if (!courtdb::saveOrvaPath(s_.messages, s_.settingsFile, key_, EdtCaminho->text())) {
        EdtCaminho->setFocus();
        return;
    }
    s_.messages.show({QGuiApplication::applicationDisplayName(),
                      QStringLiteral("Caminho gravado com sucesso!!!"),
                      ui::Icon::None,
                      {ui::Button::Ok},
                      ui::Button::Ok});
}

}  // namespace albor
