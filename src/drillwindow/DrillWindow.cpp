// SPDX-License-Identifier: MIT
#include "drillwindow/DrillWindow.h"
#include "drill/ControlRoles.h"

#include "problems/ProblemSets.h"
#include "qtsupport/AppIdentity.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "drillwindow/Accessibility.h"
#include "drillwindow/ChildRecord.h"
#include "drillwindow/ColumnFoot.h"
#include "drillwindow/DrillChoicePanel.h"
#include "drillwindow/DrillTimers.h"
#include "drillwindow/FactMapWindow.h"
#include "drillwindow/KenteiWindow.h"
#include "drillwindow/KeyInput.h"
#include "drillwindow/RecordPanel.h"
#include "drillwindow/SpokenDrill.h"
#include "records/store/RecordStore.h"
#include "drillwindow/PictureBox.h"
#include "drillwindow/ReadingAloud.h"
#include "drillwindow/Recital.h"
#include "drillwindow/WindowLayout.h"
#include "drillwindow/WindowStyle.h"

#include <QApplication>
#include <QLineEdit>
#include <QButtonGroup>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>


DrillWindow::DrillWindow(std::optional<std::uint32_t> seed)
    : run_(*this, seed), controls_(this),
      surface_([this](Control source) { return controls_.picture(controls_.shownFrom(source))->picture(); })
{
    setObjectName(QStringLiteral("DrillWindow"));
    setWindowTitle(qText(WindowCaption));
    resize(LayoutWidth, ClientHeight);
    setFont(windowFont(WindowFontPixels));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qColor(GreenColor));
    palette.setColor(QPalette::WindowText, qColor(WhiteColor));
    setPalette(palette);
    setAutoFillBackground(true);

    surface_.setScale(controls_.scale(), devicePixelRatioF());
    // Below every control: what screen readers read of the result list and the problem row.
    spoken_ = new SpokenDrill(this, resultRect(), problemRowRect());
    controls_.build();
    makeAccessible(controls_.widgets());

    choices_ = new DrillChoicePanel(this);
    // The column of choices (and who plays, 「こえ」 and 「きく」 in it) follows the first frame: it
    // is shown right after it, so that the drill stands on the screen first.
    choices_->hide();
    choices_->place(choiceColumn(), controls_.scale().factor);
    connect(choices_, &DrillChoicePanel::changed, this, &DrillWindow::chooseDrill);
    record_ = new ChildRecord(RecordStore::defaultPath(), this);
    // The reading of each right answer follows the drill before the record does.
    reading_ = new ReadingAloud(this, record_);
    run_.drill.listen(reading_);
    recordPanel_ = new RecordPanel(choices_);
    choices_->addBelow(recordPanel_);
    // Beside the orders: 「こえ」, and 「きく」 under it.
    recital_ = new Recital(*this);
    auto* beside = new QWidget;
    auto* besideColumn = new QVBoxLayout(beside);
    besideColumn->setContentsMargins(0, 0, 0, 0);
    besideColumn->addWidget(reading_->toggle());
    besideColumn->addWidget(recital_->part());
    choices_->addBesideOrders(beside);
    makeHundredGridChoice();
    connect(recital_, &Recital::paceChosen, this, [this](bool slow) {
        if (settings_)
            settings_->setValue(QStringLiteral("drill/listenSlow"), slow);
    });
    connect(reading_, &ReadingAloud::voiceToggled, this, [this](bool on) {
        if (settings_)
            settings_->setValue(QStringLiteral("drill/voice"), on);
    });
    connect(recordPanel_, &RecordPanel::childChosen, this, &DrillWindow::chooseChild);
    connect(recordPanel_, &RecordPanel::makeNameAsked, this, &DrillWindow::makeName);
    connect(recordPanel_, &RecordPanel::mapAsked, this, &DrillWindow::showFactMap);
    connect(recordPanel_, &RecordPanel::weakPracticeAsked, this, &DrillWindow::startWeakPractice);
    connect(recordPanel_, &RecordPanel::kenteiAsked, this, [this] { showKentei(); });
    connect(record_, &ChildRecord::noticeChanged, this, [this](const QString& notice) {
        recordPanel_->showNotice(notice);
        keepPraiseClear();
    });
    connect(record_, &ChildRecord::namesChanged, this, &DrillWindow::showNames);
    connect(record_, &ChildRecord::drillEnded, this, &DrillWindow::drillEnded);
    connect(record_, &ChildRecord::childChanged, this, &DrillWindow::rememberChild);
    makeDrillEnding();
    // Tab goes from the start button to the choices, 「こえ」, 「きく」 and who plays, and on to the
    // drill's length.
    QWidget* before = widget(StartButton);
    for (QWidget* choice : choices_->focusOrder() + reading_->focusOrder() + recital_->focusOrder() + recordPanel_->focusOrder()) {
        setTabOrder(before, choice);
        before = choice;
    }
    // An ordered drill's length stands in the length group in place of its items.
    auto* lengthGroup = static_cast<QGroupBox*>(widget(DrillLengthChoice));
    orderedLength_ = new QLabel(lengthGroup);
    orderedLength_->setObjectName(QStringLiteral("OrderedLength"));
    orderedLength_->hide();
    lengthGroup->layout()->addWidget(orderedLength_);
    connect(qobject_cast<QPushButton*>(widget(StartButton)), &QPushButton::clicked, this, &DrillWindow::StartDrill);
    // The keyboard focus starts on the selected length.
    widget(DrillLengthChoice)->findChild<QButtonGroup*>()->checkedButton()->setFocus();
    keys_ = new KeyInput(*this, run_.drill, controls_.widgets());
    timers_ = new DrillTimers(this, [this] { FeedbackTick(); }, [this] { ClockTick(); });
}

// Every picture is decoded once, at start-up: those of the first frame while it is painted, the
// rest here. The window's icon is made here too.
void DrillWindow::finishStartUp()
{
    choices_->show();
    // What stands under the column (やめる, the praise, a right answer's reading) is placed now that
    // the column has its height; all of it rests hidden until a drill.
    keepPraiseClear();
    controls_.decodeAll();
    // Decoding the icon's sizes can wait until the window is on the screen.
    setWindowIcon(programIcon());
    // The record waits for the first frame: a slow disk never holds the window back. The child
    // who played last plays on.
    const QString last = settings_ ? settings_->value(QStringLiteral("record/child")).toString() : QString();
    record_->openIfThere(last);
    reading_->start();
    emit startUpFinished();
}

void DrillWindow::chooseDrill(const DrillChoice& choice)
{
    run_.drill.choose(choice);
    if (choices_->choice() != choice)
        choices_->setChoice(choice);
    showDrillLength();
    if (settings_)
        settings_->setValue(QStringLiteral("drill/tables"), choice.tables.bits());
}

void DrillWindow::keepChoicesIn(QSettings* settings)
{
    settings_ = nullptr;
    DrillChoice choice = drillChoice();
    if (settings)
        choice.tables = DrillTables::fromBits(settings->value(QStringLiteral("drill/tables"), 0u).toUInt());
    chooseDrill(choice);
    if (settings) {
        reading_->setVoiceOn(settings->value(QStringLiteral("drill/voice"), true).toBool());
        recital_->setSlow(settings->value(QStringLiteral("drill/listenSlow"), false).toBool());
    }
    settings_ = settings;
}

// In order a drill is its 段 once through: the length items rest, and the group shows the length.
// A drill of given facts (にがて, けんてい) shows its own length the same way.
void DrillWindow::showDrillLength(std::optional<std::int32_t> askedLength)
{
    const DrillChoice& choice = drillChoice();
    const bool itemsDecide = lengthIsChosen(choice.order) && !askedLength;
    auto* group = static_cast<QGroupBox*>(widget(DrillLengthChoice));
    for (QRadioButton* item : group->findChildren<QRadioButton*>())
        item->setVisible(itemsDecide);
    // In full-width digits, as the length items write theirs.
    QString length = QString::number(askedLength ? *askedLength : drillLengthOf(choice, -1));
    for (QChar& digit : length)
        digit = QChar(digit.unicode() - u'0' + 0xFF10);
    orderedLength_->setText(tr("%1題").arg(length));
    orderedLength_->setVisible(!itemsDecide);
}

// While a drill of given facts runs, the column shows what it asks and the group says what it is;
// at its end both show the child's own choice again.
void DrillWindow::showAskedDrill(const DrillChoice& asked, std::int32_t length, const QString& what)
{
    choices_->setChoice(asked);
    showDrillLength(length);
    recordPanel_->setTitle(what);
}

void DrillWindow::showOwnChoice()
{
    choices_->setChoice(drillChoice());
    showDrillLength();
    recordPanel_->setTitle(RecordPanel::tr("だれがやる？"));
}

// The keys go first: no key reaches a window that is going.
DrillWindow::~DrillWindow() { delete keys_; }

void DrillWindow::typeCharacter(QChar character) { keys_->typeCharacter(character); }

void DrillWindow::showNames() { recordPanel_->showNames(record_->names(), record_->child()); }

// Only while the record is open: a record that cannot be opened this time forgets nobody.
void DrillWindow::rememberChild(const QString& name)
{
    if (settings_ && record_->isOpen())
        settings_->setValue(QStringLiteral("record/child"), name);
}

void DrillWindow::chooseChild(const QString& name)
{
    record_->choose(name);
    // Another child's map or card is not this one's.
    if (factMap_)
        factMap_->close();
    if (kentei_)
        kentei_->close();
}

void DrillWindow::makeName()
{
    QString error;
    QString typed;
    for (;;) {
        bool ok = false;
        const QString label = error.isEmpty() ? tr("なまえ（20もじまで）") : error + QLatin1Char('\n') + tr("なまえ（20もじまで）");
        typed = QInputDialog::getText(this, tr("なまえをつくる"), label, QLineEdit::Normal, typed, &ok);
        if (!ok)
            return;
        if (record_->makeName(typed, error))
            return;
        // Without a record there is nothing to make a name in: the panel says why.
        if (!record_->isOpen())
            return;
    }
}

FactMapWindow* DrillWindow::showFactMap()
{
    if (record_->child().isEmpty())
        return nullptr;
    if (!factMap_) {
        factMap_ = new FactMapWindow(*record_, this);
        factMap_->setAttribute(Qt::WA_DeleteOnClose);
        connect(factMap_, &FactMapWindow::namesChanged, this, &DrillWindow::showNames);
    }
    factMap_->showRecord();
    factMap_->show();
    factMap_->raise();
    factMap_->activateWindow();
    return factMap_;
}

void DrillWindow::startWeakPractice()
{
    if (record_->child().isEmpty() || !widget(StartButton)->isEnabled())
        return;
    const std::int32_t length = chosenLength() == 10 ? 10 : 20;
    // The 段 she chose, or those of her record under ぜんぶ: never a table she has not met.
    const auto map = record_->map();
    const DrillTables tables = tablesPractised(drillChoice().tables, map);
    run_.drill.askNext(weakFirst(map, tables, length, run_.random), drillChoice().form, DrillOrder::Shuffled);
    showAskedDrill({tables, drillChoice().form, DrillOrder::Shuffled}, length, tr("にがてれんしゅう"));
    StartDrill();
}

KenteiWindow* DrillWindow::showKentei(const QString& verdict)
{
    if (record_->child().isEmpty())
        return nullptr;
    if (!kentei_) {
        kentei_ = new KenteiWindow(*record_, this);
        connect(kentei_, &KenteiWindow::startAsked, this, &DrillWindow::startKentei);
    }
    kentei_->showCard(verdict);
    kentei_->show();
    kentei_->raise();
    kentei_->activateWindow();
    return kentei_;
}

void DrillWindow::startKentei(std::int32_t table, KenteiStep step, std::int32_t secondsPerProblem)
{
    if (record_->child().isEmpty() || !widget(StartButton)->isEnabled())
        return;
    static constexpr DrillOrder OrderOfStep[KenteiSteps]{DrillOrder::Rising, DrillOrder::Falling, DrillOrder::Shuffled};
    kenteiCheck_ = KenteiCheck{table, step, secondsPerProblem};
    const DrillOrder order = OrderOfStep[static_cast<std::size_t>(step)];
    run_.drill.askNext(kenteiFacts(table, step, run_.random), AnswerForm::Product, order);
    showAskedDrill({DrillTables::of({table}), AnswerForm::Product, order}, 9,
                   tr("けんてい：%1 %2").arg(tableWord(table), translatedText(kenteiStepCaption(step))));
    if (kentei_)
        kentei_->hide();
    activateWindow();
    StartDrill();
}

void DrillWindow::paintEvent(QPaintEvent* event)
{
    // The first frame waits only for what it shows; the rest of start-up follows right after it.
    if (!startUpFinished_) {
        startUpFinished_ = true;
        QTimer::singleShot(0, this, &DrillWindow::finishStartUp);
    }
    // What the drill drew stays: it is kept in the surface image and painted under the controls.
    QPainter painter(this);
    surface_.paint(painter, event->rect());
}
