// SPDX-License-Identifier: MIT
#include "sheetwindow/ClassListRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Lays out the row and keeps the names behind it. The buttons only call the handlers passed in;
// the row itself changes in use(), which sets names, label and drop button together. It starts
// with no names.
ClassListRow::ClassListRow(QWidget* parent, const std::function<void()>& choose, const std::function<void()>& drop)
{
    row_ = new QWidget(parent);
    auto* layout = new QHBoxLayout(row_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* chooseButton = new QPushButton(tr("名簿…"), row_);
    chooseButton->setAccessibleDescription(tr("名前を1行に1つ書いたテキストファイルから、1人に1まいずつつくります"));
    QObject::connect(chooseButton, &QPushButton::clicked, row_, choose);
    list_ = new QLabel(row_);
    list_->setObjectName(QStringLiteral("ClassList"));
    list_->setWordWrap(true);
    drop_ = new QPushButton(tr("名簿をはずす"), row_);
    QObject::connect(drop_, &QPushButton::clicked, row_, drop);
    drop_->hide();
    layout->addWidget(chooseButton);
    layout->addWidget(list_, 1);
    layout->addWidget(drop_);
}

void ClassListRow::use(const std::vector<std::string>& names, const QString& file)
{
    names_ = names;
    // An empty list counts as none: it clears the text and hides the button, whatever file says.
    const bool used = !names_.empty();
    list_->setText(used ? tr("%1（%2人）").arg(file).arg(names_.size()) : QString());
    drop_->setVisible(used);
}
