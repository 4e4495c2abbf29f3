// SPDX-License-Identifier: MIT
// The worksheet window's class list (名簿): a sheet for each child, the name printed on it.
#include "sheetwindow/WorksheetWindow.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "worksheets/ClassList.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

QWidget* WorksheetWindow::buildClassListRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* choose = new QPushButton(tr("名簿…"), row);
    choose->setAccessibleDescription(tr("名前を1行に1つ書いたテキストファイルから、1人に1まいずつつくります"));
    connect(choose, &QPushButton::clicked, this, &WorksheetWindow::chooseClassList);
    classList_ = new QLabel(row);
    classList_->setObjectName(QStringLiteral("ClassList"));
    classList_->setWordWrap(true);
    dropClassList_ = new QPushButton(tr("名簿をはずす"), row);
    connect(dropClassList_, &QPushButton::clicked, this, [this] { useClassList({}, {}); });
    dropClassList_->hide();
    layout->addWidget(choose);
    layout->addWidget(classList_, 1);
    layout->addWidget(dropClassList_);
    return row;
}

void WorksheetWindow::chooseClassList()
{
    QFileDialog dialog(this, tr("名簿をえらぶ"), dialogFolder(), tr("名簿 (*.txt);;すべてのファイル (*)"));
    dialog.setObjectName(QStringLiteral("ClassListDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    readClassListFile(dialog.selectedFiles().constFirst());
}

bool WorksheetWindow::readClassListFile(const QString& path)
{
    std::vector<std::string> names;
    std::string error;
    if (!readClassList(QFile::encodeName(path).toStdString(), names, error)) {
        fail(tr("名簿を読めませんでした。"), error);
        return false;
    }
    useClassList(names, QFileInfo(path).fileName());
    return true;
}

void WorksheetWindow::useClassList(const std::vector<std::string>& names, const QString& file)
{
    names_ = names;
    const bool used = !names_.empty();
    classList_->setText(used ? tr("%1（%2人）").arg(file).arg(names_.size()) : QString());
    dropClassList_->setVisible(used);
    // The class list says how many sheets: one for each name.
    sheetCount_->setEnabled(!used);
    choiceChanged();
    announce(used ? tr("名簿：%1人、1人に1まいずつ").arg(names_.size()) : tr("名簿をはずしました"));
}
