// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/SheetSteps.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QPushButton;
class QThread;
class QWidget;

// にがてプリント's child in the worksheet window: the children of the record, read beside the
// window each time it is asked (never changing the record), the row that chooses one of them,
// and why a child's sheet cannot be made. The texts are the window's.
//
// Beside the names, 「クラスのフォルダー…」 chooses a class's folder of pupils' files (ClassFolder.h),
// read beside the window too; the class then stands among the names, a sheet for each of its
// pupils whose record makes one, by name.
class ChildChoice {
    Q_DECLARE_TR_FUNCTIONS(WorksheetWindow)
public:
    // changed runs on the window's thread when the record or a class's folder has been read or
    // another child chosen; dialogFolder says where the folder dialog starts.
    ChildChoice(QWidget* window, std::function<void()> changed, std::function<QString()> dialogFolder);
    // Stops a class's folder still being read, and waits for the readings still out.
    ~ChildChoice();

    // The row "だれのプリント" with its choice of names and 「クラスのフォルダー…」; hidden until shown.
    QWidget* buildRow(QWidget* parent);
    void setShown(bool shown);
    // Reads the record beside the window; a read under way gives the record as it is now.
    void read();
    // Reads a class's folder beside the window, as 「クラスのフォルダー…」 does after its dialog, and
    // chooses the class; while one is read, another waits for it to end.
    void readClass(const QString& folder);
    // The child chosen, once the record has been read and holds one; or the class's pupils with a
    // sheet, once its folder has been read and has from 1 to MaxSheets of them; else none.
    std::vector<ChildFacts> chosen() const;
    // Whether the class's folder, rather than one child, is chosen.
    bool classChosen() const;
    // Why the chosen child's にがてプリント, or the class's, cannot be made now; empty when it can.
    QString whyNoSheet() const;

private:
    enum class Reading { NotYet, Running, Done };
    void useRecord();
    void chooseFolder();
    void useClass();
    // The names of the record and, once a folder was chosen, the class after them; the child or
    // the class chosen before stays chosen where it still is there.
    void fillNames(bool chooseClass);
    QString classCaption() const;
    QString whyNoClassSheet() const;

    QWidget* window_;
    std::function<void()> changed_;
    std::function<QString()> dialogFolder_;
    Reading reading_ = Reading::NotYet;
    std::vector<ChildFacts> children_;  // as last read
    std::string trouble_;               // why the record could not be read; empty when it was
    QWidget* row_ = nullptr;
    QComboBox* names_ = nullptr;
    // The reading beside the window, and what it leaves here for useRecord.
    std::unique_ptr<QThread> question_;
    std::vector<ChildFacts> childrenRead_;
    std::string troubleRead_;

    // The class's folder, once one was chosen, its pupils with a sheet, and how many are left out.
    QPushButton* folderButton_ = nullptr;
    QString classFolder_;
    Reading classReading_ = Reading::NotYet;
    std::vector<ChildFacts> class_;
    std::size_t leftOut_ = 0;
    // Who and what was passed over (a pupil's name or a file's path), and why (English, marked
    // for translation): shown as the class's tip.
    std::vector<std::pair<std::string, std::string>> passedOver_;
    std::string classTrouble_;
    // The folder's reading beside the window, and what it leaves here for useClass.
    std::unique_ptr<QThread> classQuestion_;
    std::atomic<bool> stopClass_{false};
    std::vector<ChildFacts> classRead_;
    std::size_t leftOutRead_ = 0;
    std::vector<std::pair<std::string, std::string>> passedOverRead_;
    std::string classTroubleRead_;
};
