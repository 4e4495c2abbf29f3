// SPDX-License-Identifier: MIT
// The worksheet window's にがてプリント: the children of the record, read beside the window each
// time that sheet is chosen (never before the window's first frame, never changing the record),
// and the line that says why a child's sheet cannot be made.
#include "sheetwindow/WorksheetWindow.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "records/store/RecordStore.h"
#include "worksheets/qt/ChildrenOfRecord.h"

#include <QComboBox>
#include <QEvent>
#include <QThread>

void WorksheetWindow::readRecord()
{
    // A read under way gives the record as it is now.
    if (recordReading_ == RecordReading::Running)
        return;
    recordReading_ = RecordReading::Running;
    const QString path = RecordStore::defaultPath();
    recordQuestion_.reset(QThread::create([this, path] {
        troubleRead_.clear();
        readChildren(path, childrenRead_, troubleRead_);
    }));
    connect(recordQuestion_.get(), &QThread::finished, this, &WorksheetWindow::useRecord);
    recordQuestion_->start();
}

void WorksheetWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && choice().sheet->tables == SheetTables::OfChild)
        readRecord();
}

void WorksheetWindow::useRecord()
{
    children_ = std::move(childrenRead_);
    recordTrouble_ = troubleRead_;
    recordReading_ = RecordReading::Done;
    // The child chosen before stays chosen where the record still has the name.
    const QString chosen = childChoice_->currentText();
    {
        const QSignalBlocker quiet(childChoice_);
        childChoice_->clear();
        for (const ChildFacts& child : children_)
            childChoice_->addItem(qText(child.name));
        childChoice_->setCurrentIndex(std::max(childChoice_->findText(chosen), 0));
    }
    childChoice_->setEnabled(!children_.empty());
    choiceChanged();
}

QString WorksheetWindow::whyNoChildSheet() const
{
    if (recordReading_ != RecordReading::Done)
        return tr("きろくを読んでいます…");
    if (!recordTrouble_.empty())
        return qText(recordTrouble_);
    if (children_.empty())
        return tr("きろくに、まだ名前がありません");
    const int chosen = childChoice_->currentIndex();
    const ChildFacts& child = children_[static_cast<std::size_t>(std::max(chosen, 0))];
    if (const char* why = whyNoSheetOf(child))
        return tr("%1：%2").arg(qText(child.name), qText(translatedMessage(why)));
    return {};
}
