// SPDX-License-Identifier: MIT
#include "sheetwindow/ChildChoice.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "records/store/RecordStore.h"
#include "sheetwindow/LabelledRow.h"
#include "worksheets/qt/ChildrenOfRecord.h"

#include <QComboBox>
#include <QThread>

#include <algorithm>

ChildChoice::ChildChoice(QWidget* window, std::function<void()> changed) : window_(window), changed_(std::move(changed)) {}

ChildChoice::~ChildChoice()
{
    if (question_)
        question_->wait();
}

QWidget* ChildChoice::buildRow(QWidget* parent)
{
    names_ = new QComboBox;
    names_->setObjectName(QStringLiteral("ChildChoice"));
    names_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QObject::connect(names_, &QComboBox::currentIndexChanged, window_, [this] { changed_(); });
    row_ = labelledRow(parent, tr("だれのプリント"), names_, tr("きろくにある名前から、にがてプリントをつくる子をえらびます"));
    row_->hide();
    return row_;
}

void ChildChoice::setShown(bool shown) { row_->setVisible(shown); }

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
    QObject::connect(question_.get(), &QThread::finished, window_, [this] { useRecord(); });
    question_->start();
}

void ChildChoice::useRecord()
{
    children_ = std::move(childrenRead_);
    trouble_ = troubleRead_;
    reading_ = Reading::Done;
    // The child chosen before stays chosen where the record still has the name.
    const QString chosen = names_->currentText();
    {
        const QSignalBlocker quiet(names_);
        names_->clear();
        for (const ChildFacts& child : children_)
            names_->addItem(qText(child.name));
        names_->setCurrentIndex(std::max(names_->findText(chosen), 0));
    }
    names_->setEnabled(!children_.empty());
    changed_();
}

std::optional<ChildFacts> ChildChoice::chosen() const
{
    const int chosen = names_->currentIndex();
    if (reading_ != Reading::Done || chosen < 0 || chosen >= static_cast<int>(children_.size()))
        return std::nullopt;
    return children_[static_cast<std::size_t>(chosen)];
}

QString ChildChoice::whyNoSheet() const
{
    if (reading_ != Reading::Done)
        return tr("きろくを読んでいます…");
    if (!trouble_.empty())
        return qText(trouble_);
    if (children_.empty())
        return tr("きろくに、まだ名前がありません");
    const int chosen = names_->currentIndex();
    const ChildFacts& child = children_[static_cast<std::size_t>(std::max(chosen, 0))];
    if (const char* why = whyNoSheetOf(child))
        return tr("%1：%2").arg(qText(child.name), qText(translatedMessage(why)));
    return {};
}
