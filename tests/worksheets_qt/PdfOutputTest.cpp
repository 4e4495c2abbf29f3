// SPDX-License-Identifier: MIT
// The PDF files a run writes take their names only when Qt has finished them.
#include "output/PdfOutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Writes three byte strings through PdfOutput over an existing sheet and checks the file after
// commit: the one ending in %%EOF must take the sheet's name, while the other two must leave the
// old bytes in place and a reason in error. Each case has its own folder, so the listing at the
// end shows just what that case left.
TEST(PdfOutput, OnlyAWholePdfReplacesTheOldSheet)
{
    struct Case {
        const char* what;
        QByteArray pdf;
        bool written;
    };
    // The first and last differ only in the closing %%EOF line, so that line alone decides between
    // them.
    const Case cases[]{
        {"a PDF cut short", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n", false},
        {"no PDF at all", "", false},
        {"a whole PDF", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n%%EOF\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString target = dir.filePath(QStringLiteral("sheet.pdf"));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last week's sheet");
        old.close();

        std::string error;
        {
            // The block ends output's life before the folder is read, so the checks also cover
            // what its destructor leaves.
            PdfOutput output;
            QIODevice* device = output.add(target.toStdString(), error);
            ASSERT_NE(device, nullptr) << error;
            device->write(c.pdf);
            EXPECT_EQ(output.commit(error), c.written) << error;
        }
        QFile now(target);
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        EXPECT_EQ(now.readAll(), c.written ? c.pdf : QByteArray("last week's sheet"));
        if (!c.written) {
            EXPECT_NE(error.find("was not made in full"), std::string::npos) << error;
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("sheet.pdf")})
            << "no temporary file is left";
    }
}
