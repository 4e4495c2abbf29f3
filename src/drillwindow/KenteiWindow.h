// SPDX-License-Identifier: MIT
#pragma once

#include "records/Kentei.h"
#include "worksheets/KenteiCard.h"

#include <QDialog>

class ChildRecord;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The chosen child's けんてい card and the choice of the next check: the 段, the step (上がり,
// 下がり, ばらばら) and the time per problem (3 to 10 seconds). The card shows each passed step's
// はなまる and date, and is saved as a one-page PDF or printed on the default printer. Starting a
// check closes the window; the drill window runs it and opens the card again with the verdict.
class KenteiWindow : public QDialog {
    Q_OBJECT
public:
    KenteiWindow(ChildRecord& record, QWidget* parent);

    // Shows the child's card anew, with a line on the last check (or none).
    void showCard(const QString& verdict = {});
    // The card as the window shows it and prints it.
    KenteiCardData cardData() const;
    // Writes the card's PDF at path (beside the window); says how it went on the status line.
    bool saveCard(const QString& path);
    // Chooses this step of this 段 as the next check, ready to start with Enter.
    void offerStep(std::int32_t table, KenteiStep step);

signals:
    void startAsked(std::int32_t table, KenteiStep step, std::int32_t secondsPerProblem);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The child's はなまる on the card, as the record last read them.
    void showStamps();
    void showPicture();
    void askWhereToSave();
    void printCard();

    ChildRecord& record_;
    QLabel* picture_ = nullptr;
    QComboBox* table_ = nullptr;
    QButtonGroup* steps_ = nullptr;
    QSpinBox* seconds_ = nullptr;
    QLabel* status_ = nullptr;
    KenteiCardData card_;
};

// The line said after a check: passed, or which problems missed the first try or the time.
QString kenteiVerdict(std::int32_t table, KenteiStep step, std::int32_t secondsPerProblem, const std::vector<RecordedAnswer>& answers);
