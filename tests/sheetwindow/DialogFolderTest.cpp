// SPDX-License-Identifier: MIT
// Where the worksheet window's file dialogs start: in the user's documents folder (home when
// there is none), and after a save in the folder saved to while it is there. Each row has a home
// folder of its own, made before the window is.
#include "SheetWindowFixture.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include <optional>
#include <utility>
#include <vector>

namespace {

enum class Dialog { Save, ClassList };
// The home folder's documents folder: none, "Documents", or one that the user's folder settings
// (user-dirs.dirs) name otherwise.
enum class Documents { None, Plain, Named };
// Saved before: the folder chosen in the dialog, or the whole path typed into its name field.
enum class Before { Nothing, Saved, SavedByTypingThePath, SavedFolderRemoved };
enum class Start { Documents, Home, SavedFolder };

struct FolderRow {
    const char* what;
    Dialog dialog;
    Documents documents;
    Before before;
    Start start;
};

void PrintTo(const FolderRow& row, std::ostream* out) { *out << row.what; }

const FolderRow FolderRows[]{
    {"PDFに保存…, home with Documents", Dialog::Save, Documents::Plain, Before::Nothing, Start::Documents},
    {"名簿…, home with Documents", Dialog::ClassList, Documents::Plain, Before::Nothing, Start::Documents},
    {"PDFに保存…, home without one", Dialog::Save, Documents::None, Before::Nothing, Start::Home},
    {"名簿…, home without one", Dialog::ClassList, Documents::None, Before::Nothing, Start::Home},
    {"PDFに保存…, documents named by the user's folders", Dialog::Save, Documents::Named, Before::Nothing,
     Start::Documents},
    {"名簿…, documents named by the user's folders", Dialog::ClassList, Documents::Named, Before::Nothing,
     Start::Documents},
    {"PDFに保存… after a save", Dialog::Save, Documents::Plain, Before::Saved, Start::SavedFolder},
    {"名簿… after a save", Dialog::ClassList, Documents::Plain, Before::Saved, Start::SavedFolder},
    {"PDFに保存… after a save to a path typed", Dialog::Save, Documents::Plain, Before::SavedByTypingThePath,
     Start::SavedFolder},
    {"PDFに保存… after a save into a folder removed since", Dialog::Save, Documents::Plain, Before::SavedFolderRemoved,
     Start::Documents},
    {"名簿… after a save into a folder removed since", Dialog::ClassList, Documents::Plain, Before::SavedFolderRemoved,
     Start::Documents},
};

// A home folder of the row's own, with its documents folder as the row says; the user's folder
// settings are read from inside it.
class HomeOfItsOwn {
protected:
    HomeOfItsOwn()
    {
        const QDir folder(home.path());
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral(".config"))));
        switch (::testing::WithParamInterface<FolderRow>::GetParam().documents) {
        case Documents::None:
            break;
        case Documents::Plain:
            documents = folder.filePath(QStringLiteral("Documents"));
            break;
        case Documents::Named: {
            documents = folder.filePath(QStringLiteral("ドキュメント"));
            folder.mkdir(QStringLiteral(".config"));
            QFile dirs(folder.filePath(QStringLiteral(".config/user-dirs.dirs")));
            if (dirs.open(QIODevice::WriteOnly))
                dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"$HOME/ドキュメント\"\n").toUtf8());
            break;
        }
        }
        if (!documents.isEmpty())
            folder.mkdir(documents);
    }
    ~HomeOfItsOwn()
    {
        for (const auto& [name, value] : before)
            value ? qputenv(name, *value) : qunsetenv(name);
    }

    // What the variables this home changes were before it.
    const std::vector<std::pair<const char*, std::optional<QByteArray>>> before = [] {
        std::vector<std::pair<const char*, std::optional<QByteArray>>> values;
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            values.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        return values;
    }();
    QTemporaryDir home;
    QString documents;  // empty: none
};

class DialogFolderTest : protected HomeOfItsOwn,
                         public SheetWindowTest,
                         public ::testing::WithParamInterface<FolderRow> {
protected:
    // Opens the dialog with its button; `answer` then has it.
    void withDialog(Dialog dialog, const std::function<void(QFileDialog*)>& answer)
    {
        const QString button = dialog == Dialog::Save ? QStringLiteral("PDFに保存…") : QStringLiteral("名簿…");
        answerModal([this, &button] { withText<QPushButton>(button)->click(); },
                    [&answer](QWidget* modal) {
                        auto* files = qobject_cast<QFileDialog*>(modal);
                        ASSERT_NE(files, nullptr);
                        answer(files);
                    });
    }
};

QString canonical(const QString& folder) { return QFileInfo(folder).canonicalFilePath(); }

} // namespace

TEST_P(DialogFolderTest, StartsInTheDocumentsFolderOrTheOneSavedTo)
{
    const FolderRow& row = GetParam();
    ASSERT_TRUE(home.isValid());
    if (row.documents != Documents::None) {
        ASSERT_TRUE(QFileInfo(documents).isDir()) << documents.toStdString();
    }
    const QString saved = path("sheets");
    if (row.before != Before::Nothing) {
        ASSERT_TRUE(QDir().mkdir(saved));
        withDialog(Dialog::Save, [&saved, &row](QFileDialog* files) {
            const QString file = saved + QStringLiteral("/sheet.pdf");
            if (row.before == Before::SavedByTypingThePath)
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            else
                files->selectFile(file);
            QMetaObject::invokeMethod(files, &QDialog::accept);
        });
        ASSERT_TRUE(QFile::exists(saved + QStringLiteral("/sheet.pdf")));
    }
    if (row.before == Before::SavedFolderRemoved) {
        ASSERT_TRUE(QDir(saved).removeRecursively());
    }

    QString folder, field;
    withDialog(row.dialog, [&folder, &field](QFileDialog* files) {
        folder = files->directory().absolutePath();
        field = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        files->reject();
    });
    const QString wanted = row.start == Start::Documents ? documents
                           : row.start == Start::Home    ? home.path()
                                                         : saved;
    EXPECT_EQ(canonical(folder).toStdString(), canonical(wanted).toStdString()) << folder.toStdString();
    // The name field offers the sheet's name to save to, and nothing to read from: never the
    // name of a folder.
    const QString name = row.dialog == Dialog::Save
                             ? qText(sheetTitle(window.choice(), translatedWord)) + QStringLiteral(".pdf")
                             : QString();
    EXPECT_EQ(field.toStdString(), name.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Folders, DialogFolderTest, ::testing::ValuesIn(FolderRows));
