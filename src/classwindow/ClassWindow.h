// SPDX-License-Identifier: MIT
#pragma once

#include "classwindow/KenteiChartPdf.h"
#include "records/ClassFolder.h"

#include <QString>
#include <QWidget>

class ClassReading;
class MapGrid;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTabWidget;

// The teacher's class window: a folder of her pupils' files (each a pupil's file for the teacher
// or her record's CSV), read beside the window with a bar and 「やめる」, then shown as
//   せいと        a row for each pupil (name, answers, the last day practised, how many facts
//                 are にがて and できた, the けんてい steps passed, her files), and the files that were
//                 not read, each with its reason; a pupil's row opened (double-click, Enter)
//                 shows her own 九九 map
//   クラスマップ  the 81 facts, each with how many pupils have it にがて, the bluer the larger
//                 their share; the other counts in the tool tip
//   九九検定表    the pupils × 9 段 × 3 steps, each passed step with its day; saved as a PDF or
//                 printed on A4 or B4, landscape
// Closing the window stops a reading and waits for it.
class ClassWindow : public QWidget {
    Q_OBJECT
public:
    // Opens on `folder` and starts reading it.
    explicit ClassWindow(const QString& folder, QWidget* parent = nullptr);
    // Opens on the class of the school's server this machine names (the teacher who logs in sees
    // her class, by the server's rule) and starts reading it.
    struct FromServer {};
    explicit ClassWindow(FromServer, QWidget* parent = nullptr);
    ~ClassWindow() override;

    // Reads the folder (or the server) again.
    void readFolder();
    bool reading() const;
    // What the last reading found.
    const ClassFolder& classFolder() const;
    // The chart as a PDF at path, on the chosen paper, written beside the window; says how it went
    // on the status line.
    bool saveChart(const QString& path);
    // Opens the map of the pupil on that row of the pupils' table.
    QWidget* showPupil(int row);

signals:
    // A reading ended, done, stopped or failed, and the window shows what it found.
    void folderShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClassWindow(const QString& folder, bool fromServer, QWidget* parent);
    QWidget* makePupilsPage();
    QWidget* makeMapPage();
    QWidget* makeChartPage();
    void showProgress(std::int32_t done, std::int32_t total);
    void showFolder();
    void showPupils();
    void showSkipped();
    void showClassMap();
    void showChart();
    ChartPaper chosenPaper() const;
    void askWhereToSave();
    void printChart();

    QString folder_;
    bool fromServer_ = false;
    QString className_;
    ClassReading* reading_ = nullptr;
    QLabel* heading_ = nullptr;
    QWidget* progressRow_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* stop_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableWidget* pupils_ = nullptr;
    QLabel* skippedHeading_ = nullptr;
    QListWidget* skipped_ = nullptr;
    MapGrid* classMap_ = nullptr;
    QTableWidget* chart_ = nullptr;
    QComboBox* paper_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
    QLabel* status_ = nullptr;
};
