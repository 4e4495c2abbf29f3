// SPDX-License-Identifier: MIT
// The worksheet window's class list (名簿): a sheet for each child, the name printed on it.
#include "sheetwindow/WorksheetWindow.h"

#include "qtsupport/Text.h"
#include "sheetwindow/ClassListRow.h"
#include "qtsupport/Translations.h"
#include "worksheets/ClassList.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSpinBox>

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
    classList_->use(names, file);
    const bool used = !names.empty();
    // The class list says how many sheets: one for each name.
    sheetCount_->setEnabled(!used);
    choiceChanged();
    announce(used ? tr("名簿：%1人、1人に1まいずつ").arg(names.size()) : tr("名簿をはずしました"));
}
