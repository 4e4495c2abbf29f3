// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

// The worksheet window's row of the class list (名簿): "名簿…", the list in use (its file and how
// many names) and "名簿をはずす" while there is one. The texts are the window's.
class ClassListRow {
    Q_DECLARE_TR_FUNCTIONS(WorksheetWindow)
public:
    // choose runs when "名簿…" is pressed, drop when "名簿をはずす" is.
    ClassListRow(QWidget* parent, const std::function<void()>& choose, const std::function<void()>& drop);

    QWidget* widget() const { return row_; }
    // The names of the list in use, in order; empty: none.
    const std::vector<std::string>& names() const { return names_; }
    // Uses the names read from file; no names: no class list.
    void use(const std::vector<std::string>& names, const QString& file);

private:
    std::vector<std::string> names_;
    QWidget* row_ = nullptr;
    QLabel* list_ = nullptr;
    QPushButton* drop_ = nullptr;
};
