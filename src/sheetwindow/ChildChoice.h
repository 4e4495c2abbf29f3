// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/SheetSteps.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QThread;
class QWidget;

// にがてプリント's child in the worksheet window: the children of the record, read beside the
// window each time it is asked (never changing the record), the row that chooses one of them,
// and why a child's sheet cannot be made. The texts are the window's.
class ChildChoice {
    Q_DECLARE_TR_FUNCTIONS(WorksheetWindow)
public:
    // changed runs on the window's thread when the record has been read or another child chosen.
    ChildChoice(QWidget* window, std::function<void()> changed);
    // Waits for a reading still out.
    ~ChildChoice();

    // The row "だれのプリント" with its choice of names; hidden until shown.
    QWidget* buildRow(QWidget* parent);
    void setShown(bool shown);
    // Reads the record beside the window; a read under way gives the record as it is now.
    void read();
    // The child chosen, once the record has been read and holds one.
    std::optional<ChildFacts> chosen() const;
    // Why the chosen child's にがてプリント cannot be made now; empty when it can.
    QString whyNoSheet() const;

private:
    void useRecord();

    QWidget* window_;
    std::function<void()> changed_;
    enum class Reading { NotYet, Running, Done };
    Reading reading_ = Reading::NotYet;
    std::vector<ChildFacts> children_;  // as last read
    std::string trouble_;               // why the record could not be read; empty when it was
    QWidget* row_ = nullptr;
    QComboBox* names_ = nullptr;
    // The reading beside the window, and what it leaves here for useRecord.
    std::unique_ptr<QThread> question_;
    std::vector<ChildFacts> childrenRead_;
    std::string troubleRead_;
};
