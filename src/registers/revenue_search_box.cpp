/*
 * Builds a group box whose edit, search button and radio buttons report only through signals, and
 * the owner reads the chosen field through field() when searchRequested or modeChosen arrives.
 */
#include "registers/revenue_search_box.h"

#include <QHBoxLayout>
#include <QStyle>

#include "platform/ui/qt/upper_case_validator.h"

namespace albor {

RevenueSearchBox::RevenueSearchBox(std::vector<Mode> modes, QWidget* parent)
    : QGroupBox(QStringLiteral("Consulta Receita"), parent),
      MaskEdit1(new QLineEdit(this)),
      pesquisar(new QToolButton(this)),
      modes_(std::move(modes)) {
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setValidator(new ui::UpperCaseValidator(MaskEdit1));
    pesquisar->setObjectName(QStringLiteral("pesquisar"));
    pesquisar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    pesquisar->setToolTip(QStringLiteral("Pesquisar"));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MaskEdit1, 1);
    layout->addWidget(pesquisar);
    for (std::size_t i = 0; i < modes_.size(); ++i) {
        auto* option = new QRadioButton(modes_[i].caption, this);
        // With an empty mode list no button exists and modeIndex falls back to 0.
        option->setChecked(i == 0);
        layout->addWidget(option);
        options.push_back(option);
        connect(option, &QRadioButton::clicked, this,
                [this, i] { emit modeChosen(static_cast<int>(i)); });
    }
    connect(pesquisar, &QToolButton::clicked, this, &RevenueSearchBox::searchRequested);
    connect(MaskEdit1, &QLineEdit::returnPressed, this, &RevenueSearchBox::searchRequested);
}

int RevenueSearchBox::modeIndex() const {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i]->isChecked())
            return static_cast<int>(i);
    }
    return 0;
}

QString RevenueSearchBox::field() const {
    // With no modes, modeIndex returns 0 and at() throws std::out_of_range.
    return modes_.at(static_cast<std::size_t>(modeIndex())).field;
}

}  // namespace albor
