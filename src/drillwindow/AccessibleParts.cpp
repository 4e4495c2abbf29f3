// SPDX-License-Identifier: MIT
// What the window adds for screen readers beside its widgets' own: announcements, the result list
// as a list of its lines, and a tree without the controls that are never shown.
#include "drillwindow/Accessibility.h"
#include "drillwindow/DrillWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWindow>

#include <vector>

namespace {

// The marks and the lines live on the widgets as dynamic properties: the functions at the end of
// the file write them, windowPartInterface and the interfaces read them. A mark must be set before
// a widget's interface is first asked for, since Qt keeps the interface it made for an object.
constexpr const char* NeverShownProperty = "velmoraNeverShown";
constexpr const char* AnnouncerProperty = "velmoraAnnouncer";
constexpr const char* LinesProperty = "velmoraLines";

// A widget without the property gives an empty list, as a wiped one does.
QStringList linesOf(const QWidget* list) { return list->property(LinesProperty).toStringList(); }

// Says what it shows when it is shown or changes: the problem row, "ＯＫ!", "ちがうよ".
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override
    {
        // Only the name is answered here, and only while no accessible name is set: a text given
        // to announce() wins over the label's own. The label is read at each call, so the name
        // follows what it shows.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
        return QAccessibleWidget::text(t);
    }
};

// One line of the result list.
class ResultLineAccessible : public QAccessibleInterface {
public:
    // Keeps the line's place, not its words: the text is looked up in the list's property each
    // time, so a line rewritten in place needs no new interface.
    ResultLineAccessible(QWidget* list, int index) : list_(list), index_(index) {}
    // A wipe leaves the interface registered but not valid; it is valid again once the list grows
    // past its index. Index 2 is invalid with two lines and valid with three.
    bool isValid() const override { return index_ < linesOf(list_).size(); }
    // No QObject stands behind a line, so the list registers each one by hand, and events about it
    // are built from the interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const QStringList lines = linesOf(list_);
        return t == QAccessible::Name && index_ < lines.size() ? lines[index_] : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // A line gives the whole list's rectangle as its own.
    QRect rect() const override { return parent()->rect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QWidget* list_;
    int index_;
};

// The result list: a list of the lines written since the last wipe.
class ResultListAccessible : public QAccessibleWidget {
public:
    explicit ResultListAccessible(QWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
    // The lines were registered by hand and belong to no QObject, so they are unregistered and
    // deleted here with their list.
    ~ResultListAccessible() override
    {
        for (QAccessible::Id id : lines_)
            QAccessible::deleteAccessibleInterface(id);
    }
    // Counted from the property, not from lines_, which may be shorter (lines not asked for yet)
    // or longer (after a wipe).
    int childCount() const override { return static_cast<int>(linesOf(widget()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Makes every missing line up to the one asked for, so that lines_[i] is always line i:
        // with two made and index 4 asked, 2, 3 and 4 are added.
        while (static_cast<int>(lines_.size()) <= index)
            lines_.push_back(QAccessible::registerAccessibleInterface(
                new ResultLineAccessible(widget(), static_cast<int>(lines_.size()))));
        return QAccessible::accessibleInterface(lines_[static_cast<std::size_t>(index)]);
    }
    // Finds only lines that child() has already made.
    int indexOfChild(const QAccessibleInterface* line) const override
    {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (QAccessible::accessibleInterface(lines_[i]) == line)
                return static_cast<int>(i);
        return -1;
    }

private:
    // Mutable because child() is const yet makes lines on demand. It never shrinks while the list
    // lives; later lines reuse the entries.
    mutable std::vector<QAccessible::Id> lines_;
};

// The window without the controls it never shows.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
    // The count, child() and indexOfChild() all go through exposed(), so their indexes agree.
    int childCount() const override { return static_cast<int>(exposed().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = exposed();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(exposed().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> exposed() const
    {
        QList<QWidget*> children;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Dialogs parented to the window are windows of their own and are left out. A control
            // merely hidden for now stays in; only the mark removes it.
            if (w && !w->isWindow() && !w->property(NeverShownProperty).toBool())
                children << w;
        }
        return children;
    }
};

} // namespace

QAccessibleInterface* windowPartInterface(QObject* object)
{
    if (qobject_cast<DrillWindow*>(object))
        return new WindowAccessible(static_cast<QWidget*>(object));
    if (object->property(AnnouncerProperty).toBool())
        return new AnnouncerAccessible(static_cast<QWidget*>(object));
    // Validity is the test, not content: a list with no lines yet is still a result list.
    if (object->property(LinesProperty).isValid())
        return new ResultListAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void hideFromScreenReaders(QWidget* widget) { widget->setProperty(NeverShownProperty, true); }

void makeAnnouncer(QWidget* widget) { widget->setProperty(AnnouncerProperty, true); }

void announce(QWidget* announcer, const QString& text)
{
    if (!text.isEmpty())
        announcer->setAccessibleName(text);
    // Shown anew, so that a screen reader says it again.
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void makeResultList(QWidget* list) { list->setProperty(LinesProperty, QStringList()); }

void setResultLines(QWidget* list, const QStringList& lines)
{
    // Read before the property is overwritten, to tell a new line from a changed one. The property
    // is then set before child() is asked, which refuses an index beyond the stored lines.
    const QStringList before = linesOf(list);
    list->setProperty(LinesProperty, lines);
    // Going from three lines to four announces child 3; several added at once announce only the
    // last. A shorter list sends no event. Without an active assistive tool, no interface is made
    // here.
    if (lines.size() > before.size() && QAccessible::isActive()) {
        QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(list);
        if (QAccessibleInterface* added = listInterface ? listInterface->child(static_cast<int>(lines.size()) - 1) : nullptr) {
            QAccessibleEvent created(added, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&created);
        }
    } else if (lines.size() == before.size() && !lines.isEmpty() && lines.back() != before.back() && QAccessible::isActive()) {
        // The newest line said more, its mark: said again.
        QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(list);
        if (QAccessibleInterface* changed = listInterface ? listInterface->child(static_cast<int>(lines.size()) - 1) : nullptr) {
            QAccessibleEvent named(changed, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
    }
}
