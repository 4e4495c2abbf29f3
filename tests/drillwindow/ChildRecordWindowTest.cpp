// SPDX-License-Identifier: MIT
// The child who plays and their record, as a family uses them: a name made in the window, a
// drill played by keyboard and kept, the 九九 map after it (as a screen reader reads it), a drill
// of the child's にがて, and a record that cannot be kept leaving the drill as it was.
#include "ChildRecordFixture.h"
#include "records/ClassRecord.h"
#include "records/PupilFile.h"

#include <QLabel>
#include <QProgressBar>

// No name, no record: a family that never makes a name never has a file.
TEST_F(ChildRecordWindowTest, NobodyPlaysUnrecordedAndNoFileIsMade)
{
    EXPECT_EQ(names()->currentText(), QStringLiteral("なまえなし"));
    for (const char* button : {"FactMapButton", "KenteiButton", "WeakPracticeButton"})
        EXPECT_FALSE(child(button)->isEnabled()) << button;
    clickStart();
    for (int n = 0; n < 10; ++n) {
        type(char('0' + onScreen().Multiplier));
        feedbackTicks(6);
    }
    ASSERT_TRUE(child("StartButton")->isEnabled()) << "the drill ended";
    form->childRecord().settle();
    EXPECT_FALSE(QFileInfo::exists(recordPath));
    EXPECT_EQ(form->findChild<FactMapWindow*>(), nullptr) << "no map for nobody";
}

// A name made with the keyboard, a product drill of the 2の段 in order with one slip, and what
// is kept: every answer, its form and order, the slip; a line under the score says what changed,
// and the map, opened from 「九九マップ」, reads each fact's state as a table cell.
TEST_F(ChildRecordWindowTest, ANamedDrillByKeyboardIsKeptAndMapped)
{
    makeNameInWindow(QStringLiteral("たろう"));
    ASSERT_EQ(names()->currentText(), QStringLiteral("たろう"));
    EXPECT_EQ(form->childRecord().child(), QStringLiteral("たろう"));
    ASSERT_TRUE(QFileInfo::exists(recordPath));
    EXPECT_EQ(QFileInfo(recordPath).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0) << "the user's alone";
    EXPECT_TRUE(child("FactMapButton")->isEnabled());

    child<QAbstractButton>("Table2")->click();
    child<QAbstractButton>("AnswerProduct")->click();
    child<QAbstractButton>("OrderRising")->click();
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    for (int m = 1; m <= 9; ++m) {
        ASSERT_EQ(onScreen().Multiplier, m);
        if (m == 3) {
            type('5');
            type('c');
        }
        for (const QChar digit : QString::number(2 * m))
            type(char(digit.unicode()));
        feedbackTicks(6);
    }
    ASSERT_TRUE(child("StartButton")->isEnabled()) << "the drill ended";
    form->childRecord().settle();

    const std::vector<RecordedAnswer> kept = openRecord()->answers(QStringLiteral("たろう"));
    ASSERT_EQ(kept.size(), 9u);
    for (const RecordedAnswer& a : kept) {
        EXPECT_EQ(a.factor, 2);
        EXPECT_EQ(a.form, "product");
        EXPECT_EQ(a.order, "rising");
        EXPECT_EQ(a.firstTry, a.multiplier != 3);
        EXPECT_EQ(a.wrongEntries, a.multiplier == 3 ? "5" : "");
        EXPECT_GE(a.milliseconds, 0);
    }

    EXPECT_EQ(form->findChild<FactMapWindow*>(), nullptr) << "the score stays in front";
    EXPECT_EQ(child<QLabel>("MapChange")->text(), QStringLiteral("2×3 が にがて"));
    child<QAbstractButton>("FactMapButton")->click();
    auto* map = form->findChild<FactMapWindow*>();
    ASSERT_NE(map, nullptr) << "「九九マップ」 opens the map";
    EXPECT_TRUE(map->isVisible());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(map->grid());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 9);
    EXPECT_EQ(cells->columnCount(), 9);
    const struct {
        int row, column;
        const char* read;
    } reads[]{{1, 2, "2×3 にさんがろく にがて"}, {1, 0, "2×1 にいちがに もうすこし"}, {1, 8, "2×9 にくじゅうはち もうすこし"}, {6, 7, "7×8 しちはごじゅうろく まだ"}};
    for (const auto& r : reads) {
        QAccessibleInterface* cell = cells->cellAt(r.row, r.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(r.read));
    }
    EXPECT_EQ(cells->rowDescription(6), QStringLiteral("7の段"));
    EXPECT_EQ(cells->columnDescription(7), QStringLiteral("×8"));
}

// にがてれんしゅう: the two weak facts come first, in a drill of 10, and the map shows them red.
TEST_F(WeakPracticeWindowTest, WeakFactsComeFirst)
{
    pickName(QStringLiteral("はなこ"));
    ASSERT_EQ(form->childRecord().child(), QStringLiteral("はなこ"));
    auto* map = form->showFactMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->grid()->item(6, 7)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("7×8 しちはごじゅうろく にがて"));
    EXPECT_EQ(map->grid()->item(5, 6)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("6×7 ろくしちしじゅうに にがて"));
    EXPECT_EQ(map->grid()->item(5, 0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("6×1 ろくいちがろく できた"));
    EXPECT_NE(map->grid()->item(6, 7)->background(), map->grid()->item(5, 0)->background());
    map->close();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    child<QAbstractButton>("WeakPracticeButton")->click();
    ASSERT_EQ(form->drillState().DrillLength, 10);
    EXPECT_EQ(child<QGroupBox>("RecordPanel")->title(), QStringLiteral("にがてれんしゅう"));
    std::set<std::pair<int, int>> firstTwo;
    for (int n = 0; n < 10; ++n) {
        // The fact as the row reads it: with the blank in front, □ × b.
        const bool blankFirst = form->drillState().HoleSide == 0;
        if (n < 2)
            firstTwo.insert(blankFirst ? std::pair(onScreen().Multiplier, onScreen().Factor) : std::pair(onScreen().Factor, onScreen().Multiplier));
        type(char('0' + onScreen().Multiplier));
        feedbackTicks(6);
    }
    EXPECT_EQ(firstTwo, (std::set<std::pair<int, int>>{{7, 8}, {6, 7}}));
    EXPECT_EQ(form->childRecord().notice(), QString());
    EXPECT_EQ(form->childRecord().drillAnswers().size(), 10u);
    EXPECT_EQ(openRecord()->answerCount(QStringLiteral("はなこ")), 54 + 10);
}

// Removing a child asks first, says how much is lost, and keeps everything on 「いいえ」.
TEST_F(WeakPracticeWindowTest, RemovingAChildAsksFirst)
{
    pickName(QStringLiteral("はなこ"));
    auto* map = form->showFactMap();
    ASSERT_NE(map, nullptr);
    QString asked;
    for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
        whenDialogShows([&asked, button](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            box->button(button)->click();
        });
        map->findChild<QPushButton*>(QStringLiteral("RemoveChildButton"))->click();
        EXPECT_TRUE(asked.contains(QStringLiteral("はなこ")) && asked.contains(QStringLiteral("54")))
            << asked.toStdString();
        if (button == QMessageBox::No) {
            EXPECT_EQ(openRecord()->answerCount(QStringLiteral("はなこ")), 54);
        }
    }
    EXPECT_FALSE(openRecord()->names().contains(QStringLiteral("はなこ")));
    EXPECT_EQ(names()->currentText(), QStringLiteral("なまえなし"));
    EXPECT_EQ(names()->findText(QStringLiteral("はなこ")), -1);
}

// A data folder that cannot be made: one line says the record is not kept, and the drill runs.
TEST_F(ChildRecordWindowTest, ARecordThatCannotBeKeptLeavesTheDrillWorking)
{
    // A file where the record's folder should be: no user, root included, can make the folder.
    QFile blocker(QFileInfo(recordPath).absolutePath());
    QDir().mkpath(QFileInfo(blocker.fileName()).absolutePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    makeNameInWindow(QStringLiteral("たろう"));
    EXPECT_EQ(names()->currentText(), QStringLiteral("なまえなし"));
    auto* notice = child<QLabel>("RecordNotice");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->accessibleName().startsWith(QStringLiteral("きろくは のこせません"))) << notice->accessibleName().toStdString();
    clickStart();
    EXPECT_EQ(form->drillState().CurrentProblem, 1);
}

class KenteiWindowTest : public ChildRecordWindowTest {
protected:
    void prepare() override
    {
        QString error;
        ASSERT_TRUE(openRecord()->addName(QStringLiteral("たろう"), error));
    }

    // Starts a check from the card's window and answers its nine products, slipping once on `slip`.
    KenteiWindow* check(int table, const char* step, int slip)
    {
        KenteiWindow* card = form->showKentei();
        EXPECT_NE(card, nullptr);
        if (!card)
            return nullptr;
        auto* tables = card->findChild<QComboBox*>(QStringLiteral("KenteiTable"));
        tables->setCurrentIndex(tables->findData(table));
        card->findChild<QAbstractButton*>(QStringLiteral("KenteiStep_") + QString::fromLatin1(step))->click();
        card->findChild<QAbstractButton*>(QStringLiteral("KenteiStart"))->click();
        EXPECT_FALSE(card->isVisible()) << "the drill window runs the check";
        // The offscreen platform hands the focus on from a hidden window only after a while.
        EXPECT_TRUE(QTest::qWaitFor([this] {
            if (!form->isActiveWindow())
                form->activateWindow();
            return form->isActiveWindow();
        }));
        EXPECT_EQ(form->drillState().DrillLength, 9);
        // The column shows what the check asks while it runs.
        EXPECT_TRUE(child<QGroupBox>("RecordPanel")->title().startsWith(QStringLiteral("けんてい：%1の段").arg(table)));
        EXPECT_TRUE(child<QAbstractButton>(QStringLiteral("Table%1").arg(table).toLatin1().constData())->isChecked());
        EXPECT_TRUE(child<QAbstractButton>("AnswerProduct")->isChecked());
        EXPECT_EQ(child<QLabel>("OrderedLength")->text(), QStringLiteral("９題"));
        // The time left for the problem empties while it waits.
        auto* timeLeft = child<QProgressBar>("KenteiTimeLeft");
        EXPECT_TRUE(timeLeft->isVisible());
        EXPECT_GE(timeLeft->value(), timeLeft->maximum() - 100) << "full when the problem shows";
        QTest::qWait(300);
        form->ClockTick();
        EXPECT_LT(timeLeft->value(), timeLeft->maximum() - 200);
        EXPECT_GT(timeLeft->value(), 0);
        for (int n = 0; n < 9; ++n) {
            const Problem p = onScreen();
            EXPECT_EQ(p.Factor, table);
            if (p.Multiplier == slip) {
                type('0');
                type('c');
            }
            for (const QChar digit : QString::number(p.Product))
                type(char(digit.unicode()));
            feedbackTicks(6);
        }
        // The card comes back once the record has kept the drill.
        form->childRecord().settle();
        EXPECT_TRUE(card->isVisible()) << "the card comes back with the verdict";
        EXPECT_FALSE(timeLeft->isVisible());
        EXPECT_EQ(child<QGroupBox>("RecordPanel")->title(), QStringLiteral("だれがやる？"));
        EXPECT_TRUE(child<QAbstractButton>("TableAll")->isChecked()) << "the child's own choice again";
        return card;
    }
};

// A passed step stamps the card with today's date; a slip in the next step says which fact, and
// stamps nothing. The card says its はなまる to a screen reader, and saves as a PDF.
TEST_F(KenteiWindowTest, APassedStepStampsTheCardAndASlipDoesNot)
{
    pickName(QStringLiteral("たろう"));
    KenteiWindow* card = check(3, "rising", 0);
    ASSERT_NE(card, nullptr);
    auto* status = card->findChild<QLabel*>(QStringLiteral("KenteiStatus"));
    EXPECT_EQ(status->text(), QStringLiteral("3の段 上がり：ごうかく！ はなまる！"));
    // Beside the score the step's verdict, not the drill's praise; the card offers the next step.
    EXPECT_EQ(child<QLabel>("PraiseText")->text(), QStringLiteral("3の段 上がり ごうかく"));
    EXPECT_TRUE(card->findChild<QAbstractButton*>(QStringLiteral("KenteiStep_falling"))->isChecked());
    const std::vector<KenteiStamp> stamps = openRecord()->stamps(QStringLiteral("たろう"));
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(stamps[0].table, 3);
    EXPECT_EQ(stamps[0].step, KenteiStep::Rising);
    const QString today = QString::fromStdString(kenteiStampDate(QDateTime::currentMSecsSinceEpoch()));
    EXPECT_EQ(QString::fromStdString(card->cardData().stampDates[2][0]), today);
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("KenteiCard"))->accessibleDescription(),
              QStringLiteral("はなまる：3の段 上がり ") + today);

    card = check(3, "falling", 5);
    EXPECT_EQ(status->text(), QStringLiteral("3の段 下がり：もういちど！\n１回で できなかった：3×5"));
    EXPECT_EQ(child<QLabel>("PraiseText")->text(), QStringLiteral("3の段 下がり もういちど"));
    EXPECT_TRUE(card->findChild<QAbstractButton*>(QStringLiteral("KenteiStep_falling"))->isChecked()) << "the same step again";
    EXPECT_EQ(openRecord()->stamps(QStringLiteral("たろう")).size(), 1u);
    EXPECT_TRUE(card->cardData().stampDates[2][1].empty());

    const QString pdf = data.filePath(QStringLiteral("card.pdf"));
    EXPECT_TRUE(card->saveCard(pdf)) << status->text().toStdString();
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
}

// The record written out for a teacher: a spreadsheet's CSV with a row per answer; a folder that
// is not there leaves nothing and says so.
TEST_F(WeakPracticeWindowTest, TheRecordIsWrittenOutAsCsv)
{
    pickName(QStringLiteral("はなこ"));
    FactMapWindow* map = form->showFactMap();
    ASSERT_NE(map, nullptr);
    const QString path = data.filePath(QStringLiteral("はなこ.csv"));
    ASSERT_TRUE(map->writeRecord(path));
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte-order mark for the spreadsheet";
    EXPECT_EQ(bytes.count("\r\n"), 54 + 1);
    EXPECT_TRUE(bytes.contains("はなこ"));

    EXPECT_FALSE(map->writeRecord(data.filePath(QStringLiteral("no-such-folder/x.csv"))));
    EXPECT_TRUE(map->findChild<QLabel*>(QStringLiteral("FactMapStatus"))->text().startsWith(QStringLiteral("書き出せませんでした")));
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("no-such-folder"))));
}

// A はなまる given while the child's record is still being read stays on her card when the read
// comes back (the read was asked before the stamp was written, and knows nothing of it).
TEST_F(WeakPracticeWindowTest, AStampGivenWhileHerRecordIsReadStays)
{
    pickName(QStringLiteral("はなこ"));
    form->childRecord().addStamp({4, KenteiStep::Falling, QDateTime(QDate(2026, 12, 14), QTime(9, 0)).toMSecsSinceEpoch(), 5});
    form->childRecord().settle();
    ASSERT_EQ(form->childRecord().stamps().size(), 1u);
    EXPECT_EQ(form->childRecord().stamps().front().table, 4);
}

// 「せんせいに わたす」: the file the child's machine writes for the teacher reads back in the class
// window's gathering as the same child, with her answers, her map and her はなまる.
TEST_F(WeakPracticeWindowTest, TheFileForTheTeacherReadsBackAsThePupil)
{
    pickName(QStringLiteral("はなこ"));
    // A はなまる of hers, once her record is read (as a passed step comes after a drill of hers).
    ASSERT_TRUE(form->childRecord().stamps().empty());
    form->childRecord().addStamp({3, KenteiStep::Rising, QDateTime(QDate(2026, 12, 14), QTime(9, 0)).toMSecsSinceEpoch(), 5});
    form->childRecord().settle();
    ASSERT_EQ(form->childRecord().stamps().size(), 1u);
    FactMapWindow* map = form->showFactMap();
    ASSERT_NE(map, nullptr);
    const QString name = QString::fromStdString(pupilRecordFileName("はなこ"));
    ASSERT_TRUE(map->writePupilFile(data.filePath(name)));
    EXPECT_EQ(map->findChild<QLabel*>(QStringLiteral("FactMapStatus"))->text(), QStringLiteral("書き出しました：") + name);
    QFile file(data.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    ClassGathering gathering;
    ASSERT_TRUE(gathering.add(name.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    const std::vector<PupilSummary> pupils = gathering.pupils();
    ASSERT_EQ(pupils.size(), 1u);
    EXPECT_EQ(pupils[0].name, "はなこ");
    EXPECT_EQ(pupils[0].answers, 54);
    // Her answers here share one moment, which the gathering takes for copies of one answer per
    // fact: her にがて stand out all the same, the missed and the slow one.
    const auto weak = factsIn(factMap(pupils[0].latest), FactState::Weak);
    EXPECT_EQ(weak, factsIn(form->childRecord().map(), FactState::Weak));
    EXPECT_EQ(weak, (std::vector<std::pair<std::int32_t, std::int32_t>>{{6, 7}, {7, 8}}));
    EXPECT_EQ(pupils[0].stamps, form->childRecord().stamps());
}

// An answer that cannot be kept (here the name was removed in another window) leaves the drill
// as it is; one line under 「だれがやる？」 says so.
TEST_F(WeakPracticeWindowTest, AnAnswerThatCannotBeKeptIsSaidAndTheDrillGoesOn)
{
    pickName(QStringLiteral("はなこ"));
    QString error;
    ASSERT_TRUE(openRecord()->removeName(QStringLiteral("はなこ"), error));
    clickStart();
    for (int n = 0; n < 10; ++n) {
        type(char('0' + onScreen().Multiplier));
        feedbackTicks(6);
    }
    EXPECT_TRUE(child("StartButton")->isEnabled()) << "the drill ended";
    form->childRecord().settle();
    auto* notice = child<QLabel>("RecordNotice");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->accessibleName().startsWith(QStringLiteral("きろくを のこせませんでした"))) << notice->accessibleName().toStdString();
    EXPECT_TRUE(notice->accessibleName().contains(QStringLiteral("はなこ"))) << notice->accessibleName().toStdString();
    EXPECT_EQ(names()->currentText(), QStringLiteral("なまえなし"));
    EXPECT_EQ(names()->findText(QStringLiteral("はなこ")), -1);
    EXPECT_EQ(form->findChild<FactMapWindow*>(), nullptr) << "no map of a child who is gone";
}
