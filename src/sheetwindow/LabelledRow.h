// SPDX-License-Identifier: MIT
#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

// A row of the worksheet window's choices: a caption, its field (named for screen readers as the
// caption says, with a description of what it does) and what else the row holds.
inline QWidget* labelledRow(QWidget* parent, const QString& caption, QWidget* field, const QString& description,
                            QWidget* beside = nullptr)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, row);
    label->setBuddy(field);
    field->setAccessibleName(caption);
    field->setAccessibleDescription(description);
    layout->addWidget(label);
    layout->addWidget(field, 1);
    if (beside)
        layout->addWidget(beside);
    return row;
}
