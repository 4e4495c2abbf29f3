// SPDX-License-Identifier: MIT
// What a test program needs of the machine, checked once before its tests: without it every test
// would fail with a message about something else. Each missing piece is one line naming the
// Debian package that brings it.
#pragma once

#include "qtsupport/FaceCheck.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

class Prerequisites : public ::testing::Environment {
public:
    Prerequisites(std::initializer_list<FaceUse> faces, bool needsPdftotext) : faces_(faces), pdftotext_(needsPdftotext) {}

    void SetUp() override
    {
        for (FaceUse use : faces_) {
            const QStringList packages = missingFacePackages(use);
            ASSERT_TRUE(packages.isEmpty()) << "the Japanese faces are missing: install "
                                            << packages.join(QStringLiteral(" ")).toStdString();
        }
        if (pdftotext_) {
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
            ASSERT_TRUE(pdftotext.waitForFinished(20000) && pdftotext.exitStatus() == QProcess::NormalExit &&
                        pdftotext.exitCode() == 0)
                << "pdftotext does not run: install poppler-utils";
        }
    }

private:
    std::vector<FaceUse> faces_;
    bool pdftotext_;
};
