// SPDX-License-Identifier: MIT
#pragma once

#include "records/ClassRecord.h"

#include <QDialog>

class MapGrid;

// One pupil's 九九 map in the class window, as her parent sees it at home: each fact's state from
// her latest answers, in its colour and word, and the legend.
class PupilMapWindow : public QDialog {
    Q_OBJECT
public:
    PupilMapWindow(const PupilSummary& pupil, QWidget* parent);
    MapGrid* grid() const { return grid_; }

private:
    MapGrid* grid_ = nullptr;
};
