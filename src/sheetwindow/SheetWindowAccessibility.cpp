// SPDX-License-Identifier: MIT
// The worksheet window as a screen reader finds it: a frame named as the window is, and a status
// line that says each change (saved, printed, waiting) as it comes.
#include "sheetwindow/WorksheetWindow.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "sheetwindow/TableBoxes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr const char* StatusProperty = "velmoraStatusLine";

// The window itself: a frame, as any application's window, named by its title.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// The status line: an alert that says its text each time it is shown anew.
class StatusAccessible : public QAccessibleWidget {
public:
    explicit StatusAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* sheetWindowInterface(const QString&, QObject* object)
{
    if (qobject_cast<WorksheetWindow*>(object))
        return new FrameAccessible(static_cast<QWidget*>(object));
    if (object->property(StatusProperty).toBool() && qobject_cast<QLabel*>(object))
        return new StatusAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void WorksheetWindow::makeAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(sheetWindowInterface);
        return true;
    }();
    (void)installed;
    status_->setProperty(StatusProperty, true);
}

void WorksheetWindow::sayStatus()
{
    if (status_->text().isEmpty())
        return;
    QAccessibleEvent shown(status_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// Each sheet's choice carries what that sheet holds as its description.
void WorksheetWindow::describeSheets(const SheetChoice& chosen)
{
    const QString tables = qText(chosenTablesText(chosen.tables, translatedWord));
    for (const auto& [button, kind] : sheets_)
        button->setAccessibleDescription(kind->holds ? translatedText(kind->holds)
                                         : tables.isEmpty() ? sheetPreview_->noTablesText()
                                                            : tr("%1の問題").arg(tables));
}

// A change the user should hear of: shown in the status line, and given for the while to the
// push button or box that has the focus as its description, which a screen reader speaks when it
// changes (the status line itself is not where the reader is).
void WorksheetWindow::announce(const QString& status)
{
    status_->setText(status);
    sayStatus();
    if (announcedOn_)
        announcedOn_->setAccessibleDescription(QString());
    // A sheet's choice keeps its own description, what that sheet holds.
    announcedOn_ = qobject_cast<QRadioButton*>(focusWidget()) ? nullptr : qobject_cast<QAbstractButton*>(focusWidget());
    if (announcedOn_)
        announcedOn_->setAccessibleDescription(status);
}
