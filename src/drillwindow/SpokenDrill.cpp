// SPDX-License-Identifier: MIT
#include "drillwindow/SpokenDrill.h"

#include "drill/ControlRoles.h"

#include <QRect>
#include <QTimer>
#include <QWidget>

#include <tuple>

SpokenDrill::SpokenDrill(QWidget* window, const QRect& resultArea, const QRect& rowArea)
    : QObject(window), window_(window), resultList_(new QWidget(window)), problemRow_(new QWidget(window))
{
    for (auto [part, name] : {std::tuple{resultList_, "ResultList"}, std::tuple{problemRow_, "ProblemRow"}}) {
        part->setObjectName(QString::fromLatin1(name));
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        part->setAttribute(Qt::WA_NoSystemBackground);
    }
    place(resultArea, rowArea);
    makeResultList(resultList_);
    makeAnnouncer(problemRow_);
}

void SpokenDrill::place(const QRect& resultArea, const QRect& rowArea)
{
    resultList_->setGeometry(resultArea);
    problemRow_->setGeometry(rowArea);
}

// The window's accessible description reads the problem row as it stands; a new problem is
// announced once it stands whole, after the operation that shows it.
void SpokenDrill::controlChanged(const WindowWidgets& widgets, Control changed)
{
    if (changed == ProblemNumberBox && !problemToAnnounce_) {
        problemToAnnounce_ = true;
        QTimer::singleShot(0, this, [this, &widgets] { announceProblem(widgets); });
    }
    if (isInProblemRow(changed))
        window_->setAccessibleDescription(problemRowText(widgets));
}

void SpokenDrill::announceProblem(const WindowWidgets& widgets)
{
    problemToAnnounce_ = false;
    if (const QString row = problemRowText(widgets); !row.isEmpty())
        announce(problemRow_, withVerdict(row));
}

void SpokenDrill::digitShown(const WindowWidgets& widgets, Control slot)
{
    if (const QString digit = digitIn(widgets, slot); !digit.isEmpty())
        announce(problemRow_, digit);
}

// What comes next, said as one utterance with the verdict before it, if one is still unsaid.
QString SpokenDrill::withVerdict(const QString& next)
{
    const QString said = verdictToRepeat_.isEmpty() ? next : verdictToRepeat_ + QLatin1Char(' ') + next;
    verdictToRepeat_.clear();
    return said;
}

void SpokenDrill::showResultLines(const QStringList& lines) { setResultLines(resultList_, lines); }

void SpokenDrill::say(const QString& text) { announce(problemRow_, text); }
