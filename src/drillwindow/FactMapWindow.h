// SPDX-License-Identifier: MIT
#pragma once

#include "mapgrid/MapGrid.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <string>

class ChildRecord;
class DaysWindow;
class QLabel;
class QPushButton;

// A child's 九九 map: the 81 facts in a 9 × 9 grid (rows the 段, columns × 1 to × 9), each cell
// coloured and named by its state from the child's last answers, a legend of the four colours,
// and what a parent or teacher does with the record: write it out as CSV, rename the child,
// remove the child and everything kept, or give it to the teacher as the pupil's file the class
// window reads. Screen readers read it as a table, each cell as
// 「7×8 にがて」. The grid and its text grow with the window. Nothing of it is printed.
class FactMapWindow : public QDialog {
    Q_OBJECT
public:
    FactMapWindow(ChildRecord& record, QWidget* parent);

    // Reads the chosen child's record anew.
    void showRecord();
    QTableWidget* grid() const { return grid_; }
    // Writes the child's record as CSV at path (beside the window, through the safe writer);
    // says how it went on the status line.
    bool writeRecord(const QString& path);
    // Writes the child's record as her file for the teacher (records/PupilFile.h) at path, in the
    // same way.
    bool writePupilFile(const QString& path);
    // Opens 「がんばったひ」 of the chosen child (or brings it to the front), which reads her days.
    DaysWindow* showDays();

signals:
    // The child was renamed or removed.
    void namesChanged();

private:
    void renameChild();
    void removeChild();
    void writeCsv();
    void writeForTeacher();
    // Writes what `text` makes of the child's answers and はなまる at path, beside the window.
    bool writeOut(const QString& path, const std::function<std::string(const std::string& child, const std::vector<RecordedAnswer>& answers,
                                                                       const std::vector<KenteiStamp>& stamps)>& text);

    ChildRecord& record_;
    QLabel* title_ = nullptr;
    MapGrid* grid_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* csv_ = nullptr;
    QPushButton* forTeacher_ = nullptr;
    QPointer<DaysWindow> days_;
};
