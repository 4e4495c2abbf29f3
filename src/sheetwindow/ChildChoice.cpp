// SPDX-License-Identifier: MIT
#include "sheetwindow/ChildChoice.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "records/ClassFolder.h"
#include "records/store/RecordStore.h"
#include "sheetwindow/LabelledRow.h"
#include "worksheets/SheetJob.h"
#include "worksheets/qt/ChildrenOfRecord.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QThread>

#include <algorithm>

namespace {

// The item of the names that stands for the class; the others hold their child's place.
constexpr int ClassItem = -1;

}  // namespace

// No widget is made here: the row and its names stay null until buildRow, which must come before
// setShown, read and readClass.
ChildChoice::ChildChoice(QWidget* window, std::function<void()> changed, std::function<QString()> dialogFolder)
    : window_(window), changed_(std::move(changed)), dialogFolder_(std::move(dialogFolder))
{
}

// Both threads write into this object's members, so neither may outlive it. Only the class's
// reading is given a flag to stop early; the record's is waited for to its end.
ChildChoice::~ChildChoice()
{
    stopClass_ = true;
    if (question_)
        question_->wait();
    if (classQuestion_)
        classQuestion_->wait();
}

QWidget* ChildChoice::buildRow(QWidget* parent)
{
    names_ = new QComboBox(parent);
    names_->setObjectName(QStringLiteral("ChildChoice"));
    names_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // This runs for a choice made by hand; fillNames silences it while it rebuilds the list.
    QObject::connect(names_, &QComboBox::currentIndexChanged, window_, [this] { changed_(); });
    folderButton_ = new QPushButton(tr("クラスのフォルダー…"), parent);
    folderButton_->setObjectName(QStringLiteral("ClassFolderButton"));
    folderButton_->setAccessibleDescription(tr("子どもたちが「せんせいに わたす」でつくったファイルのフォルダーから、ひとりに1まいずつつくります"));
    QObject::connect(folderButton_, &QPushButton::clicked, window_, [this] { chooseFolder(); });
    row_ = labelledRow(parent, tr("だれのプリント"), names_, tr("きろくにある名前から、にがてプリントをつくる子をえらびます"),
                       folderButton_);
    row_->hide();
    return row_;
}

void ChildChoice::setShown(bool shown) { row_->setVisible(shown); }

// Starts a thread that fills only childrenRead_ and troubleRead_. The window goes on using
// children_ and trouble_ until useRecord takes the new ones over.
void ChildChoice::read()
{
    // A read under way gives the record as it is now.
    if (reading_ == Reading::Running)
        return;
    reading_ = Reading::Running;
    const QString path = RecordStore::defaultPath();
    question_.reset(QThread::create([this, path] {
        troubleRead_.clear();
        readChildren(path, childrenRead_, troubleRead_);
    }));
    // With window_ as the context, useRecord runs on the window's thread, after the thread's
    // function has written its results.
    QObject::connect(question_.get(), &QThread::finished, window_, [this] { useRecord(); });
    question_->start();
}

void ChildChoice::useRecord()
{
    children_ = std::move(childrenRead_);
    trouble_ = troubleRead_;
    // Set before the names are filled and changed_ runs, since chosen and whyNoSheet answer with
    // nothing or a waiting line until then.
    reading_ = Reading::Done;
    fillNames(false);
    changed_();
}

void ChildChoice::fillNames(bool chooseClass)
{
    // The choice is noted before the list is cleared, as clearing loses it.
    const bool classWasChosen = chooseClass || classChosen();
    const QString chosen = names_->currentText();
    {
        // Clearing and adding would each report a new choice and run changed_ on a half-filled
        // list. The callers run changed_ themselves once the list is whole.
        const QSignalBlocker quiet(names_);
        names_->clear();
        // Each name's data is its place in children_, so the list must be filled anew whenever
        // children_ changes.
        for (std::size_t i = 0; i < children_.size(); ++i)
            names_->addItem(qText(children_[i].name), static_cast<int>(i));
        if (!classFolder_.isEmpty()) {
            names_->addItem(classCaption(), ClassItem);
            QStringList passedOver;
            for (const auto& [what, why] : passedOver_)
                passedOver << tr("%1：%2").arg(qText(what), qText(translatedMessage(why)));
            names_->setItemData(names_->count() - 1, passedOver.join(QLatin1Char('\n')), Qt::ToolTipRole);
        }
        // A child is found again by name, and the first one is taken if the name is gone. The
        // class is found by its data instead, because its caption changes when its reading ends.
        const int named = names_->findText(chosen);
        names_->setCurrentIndex(classWasChosen ? names_->findData(ClassItem) : std::max(named, 0));
    }
    names_->setEnabled(names_->count() > 0);
}

void ChildChoice::chooseFolder()
{
    QFileDialog dialog(window_, tr("クラスのフォルダーをえらぶ"), classFolder_.isEmpty() ? dialogFolder_() : classFolder_);
    dialog.setObjectName(QStringLiteral("ClassFolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    readClass(dialog.selectedFiles().constFirst());
}

// Called again while a reading runs, it only asks that one to stop and puts itself off until the
// end. Otherwise it shows the class at once as being read, and starts the thread.
void ChildChoice::readClass(const QString& folder)
{
    if (classReading_ == Reading::Running) {
        // The folder being read is given up; the one chosen now is read once it has stopped.
        stopClass_ = true;
        // Connected after useClass was, so at the end useClass runs first and sets Done; this call
        // then finds no reading under way and starts the new folder.
        QObject::connect(
            classQuestion_.get(), &QThread::finished, window_, [this, folder] { readClass(folder); },
            Qt::SingleShotConnection);
        return;
    }
    if (classQuestion_)
        classQuestion_->wait();  // it has finished: useClass ran
    classFolder_ = folder;
    classReading_ = Reading::Running;
    // Cleared before the thread starts, or a stop asked of the last reading would end this one
    // too.
    stopClass_ = false;
    folderButton_->setEnabled(false);
    // The class is chosen straight away, with the caption that says it is being read.
    fillNames(true);
    const std::string path = QFile::encodeName(folder).toStdString();
    // The thread writes only the members ending in Read_ and watches stopClass_, which is atomic
    // because the window's thread sets it meanwhile.
    classQuestion_.reset(QThread::create([this, path] {
        const ClassFolder read = readClassFolder(path, translatedWord, {}, &stopClass_);
        ClassChildren sheets = classChildrenOf(read.pupils, {});
        classRead_ = std::move(sheets.children);
        leftOutRead_ = sheets.withoutSheet.size();
        // The list is appended to below, pupils without a sheet first and then skipped files, so
        // what an earlier reading left must go.
        passedOverRead_.clear();
        for (const auto& [name, why] : sheets.withoutSheet)
            passedOverRead_.emplace_back(name, why);
        // A file by its path in the folder.
        for (const SkippedFile& file : read.skipped)
            passedOverRead_.emplace_back(file.file.rfind(path + "/", 0) == 0 ? file.file.substr(path.size() + 1) : file.file, file.reason);
        classTroubleRead_ = read.error;
    }));
    QObject::connect(classQuestion_.get(), &QThread::finished, window_, [this] { useClass(); });
    classQuestion_->start();
    // The choice has changed to a class not yet read, and fillNames did not report it.
    changed_();
}

void ChildChoice::useClass()
{
    // The results are taken over even for a folder given up, but the names are not filled from
    // them.
    class_ = std::move(classRead_);
    leftOut_ = leftOutRead_;
    passedOver_ = std::move(passedOverRead_);
    classTrouble_ = classTroubleRead_;
    classReading_ = Reading::Done;
    folderButton_->setEnabled(true);
    // A folder given up for another is not shown: the other is read next.
    if (stopClass_)
        return;
    // Someone who went over to a child's name while the folder was read stays with that child.
    fillNames(classChosen());
    changed_();
}

// With 28 sheets and 2 pupils left out it says 28人、ほか2人. Skipped files are not in that count, only
// in the tip.
QString ChildChoice::classCaption() const
{
    const QString folder = QFileInfo(classFolder_).fileName();
    if (classReading_ != Reading::Done)
        return tr("クラス：%1（読んでいます…）").arg(folder);
    return leftOut_ > 0 ? tr("クラス：%1（%2人、ほか%3人はプリントなし）").arg(folder).arg(class_.size()).arg(leftOut_)
                        : tr("クラス：%1（%2人）").arg(folder).arg(class_.size());
}

// An empty list has no data, which reads as 0 and not as ClassItem; before buildRow there is no
// list, and the answer is false.
bool ChildChoice::classChosen() const { return names_ && names_->currentData().toInt() == ClassItem; }

std::vector<ChildFacts> ChildChoice::chosen() const
{
    // The class is handed out only when whyNoClassSheet has no objection, so a class over
    // MaxSheets gives nobody rather than the first few.
    if (classChosen())
        return whyNoClassSheet().isEmpty() ? class_ : std::vector<ChildFacts>{};
    // The children come first in the list, so the row is also the place in children_.
    const int chosen = names_->currentIndex();
    if (reading_ != Reading::Done || chosen < 0 || chosen >= static_cast<int>(children_.size()))
        return {};
    // The child is given even if whyNoSheet has a reason against the sheet; callers must ask for
    // that separately.
    return {children_[static_cast<std::size_t>(chosen)]};
}

QString ChildChoice::whyNoClassSheet() const
{
    // Asked first, because while a folder is read classTrouble_ and class_ still hold the results
    // of the one before.
    if (classReading_ != Reading::Done)
        return tr("クラスのフォルダーを読んでいます…");
    if (!classTrouble_.empty())
        return tr("クラスのフォルダーを読めませんでした：%1").arg(qText(translatedMessage(classTrouble_)));
    if (class_.empty())
        return tr("このフォルダーには、にがてプリントをつくれる子のファイルがありません");
    if (class_.size() > static_cast<std::size_t>(MaxSheets))
        return tr("プリントをつくれる子が%1人います。いちどにつくれるのは%2人までです").arg(class_.size()).arg(MaxSheets);
    return {};
}

// The order matters: children_ is looked into only after the record has been read, without
// trouble, and is known to hold someone.
QString ChildChoice::whyNoSheet() const
{
    if (classChosen())
        return whyNoClassSheet();
    if (reading_ != Reading::Done)
        return tr("きろくを読んでいます…");
    if (!trouble_.empty())
        return qText(trouble_);
    if (children_.empty())
        return tr("きろくに、まだ名前がありません");
    const int chosen = names_->currentIndex();
    // An index of -1, for no choice, falls back to the first child.
    const ChildFacts& child = children_[static_cast<std::size_t>(std::max(chosen, 0))];
    // A null answer means that the child's sheet can be made.
    if (const char* why = whyNoSheetOf(child))
        return tr("%1：%2").arg(qText(child.name), qText(translatedMessage(why)));
    return {};
}
