// SPDX-License-Identifier: MIT
// The worksheet window shown, active and reached by the keyboard as a teacher reaches it.
#pragma once

#include "ResponsivenessProbe.h"
#include "SheetWindowFixture.h"

#include "commandline/WorksheetCommand.h"
#include "qtsupport/Text.h"
#include "records/store/RecordStore.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <set>
#include <sstream>

inline QString caption(const SheetKind& sheet) { return qText(sheet.caption); }

class SheetWindowUseTest : public SheetWindowTest {
protected:
    void SetUp() override
    {
        SheetWindowTest::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QString selectedSheet() const
    {
        for (QRadioButton* b : window.findChildren<QRadioButton*>())
            if (b->isChecked())
                return b->text();
        return {};
    }

    // Presses Tab (or Shift+Tab) until the focus is on a control that satisfies `wanted`; false
    // when a round of the whole window does not reach one.
    bool tabTo(const std::function<bool(QWidget*)>& wanted, bool forward = true)
    {
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                            forward ? Qt::Key_Tab : Qt::Key_Backtab);
            if (QWidget* focused = QApplication::focusWidget(); focused && wanted(focused))
                return true;
        }
        return false;
    }

    bool tabToText(const QString& text)
    {
        return tabTo([&text](QWidget* w) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            return button && button->text() == text;
        });
    }
};
