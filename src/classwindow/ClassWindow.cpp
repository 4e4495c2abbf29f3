// SPDX-License-Identifier: MIT
#include "classwindow/ClassWindow.h"

#include "classwindow/ClassReading.h"
#include "classwindow/PupilMapWindow.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "qtsupport/WorkArea.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds the window around one ClassReading and keeps it in step with that reading. Both public
// constructors end in the private one, which lays out the pages, connects the signals and then
// calls readFolder. From there, progressed moves the bar and finished leads to showFolder, which
// fills the pages from the reading's result. The window keeps no copy of the class data: the
// pages, the chart and the pupils' maps take it from reading_ when they need it.
ClassWindow::ClassWindow(const QString& folder, QWidget* parent) : ClassWindow(folder, false, parent) {}

ClassWindow::ClassWindow(FromServer, QWidget* parent) : ClassWindow(QString(), true, parent) {}

ClassWindow::ClassWindow(const QString& folder, bool fromServer, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder), fromServer_(fromServer), className_(QFileInfo(QDir::cleanPath(folder)).fileName())
{
    setObjectName(QStringLiteral("ClassWindow"));
    // cleanPath has dropped a trailing slash, which would leave fileName empty: "/school/3-2/"
    // gives "3-2". The root folder has no name even then, so its path stands in.
    if (fromServer_)
        className_ = tr("がっこうの サーバー");
    else if (className_.isEmpty())
        className_ = QDir::cleanPath(folder);
    setWindowTitle(tr("クラス：%1").arg(className_));
    // As large as the pages want where the screen has room; on a small screen (1024×600) no
    // larger than it, with the window manager's frame around it.
    QSize size(960, 680);
    if (const QScreen* shownOn = screen())
        size = size.boundedTo(shownOn->availableGeometry().size() - FrameAllowance);
    resize(size);
    reading_ = new ClassReading(this);

    auto* column = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("ClassHeading"));
    heading_->setText(tr("クラス：%1").arg(className_));
    QFont large = heading_->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    heading_->setFont(large);
    column->addWidget(heading_);

    progressRow_ = new QWidget(this);
    auto* progressLine = new QHBoxLayout(progressRow_);
    progressLine->setContentsMargins(0, 0, 0, 0);
    progress_ = new QProgressBar(progressRow_);
    progress_->setObjectName(QStringLiteral("ReadingProgress"));
    progress_->setAccessibleName(tr("よみこみ"));
    stop_ = new QPushButton(tr("やめる"), progressRow_);
    stop_->setObjectName(QStringLiteral("StopReadingButton"));
    progressLine->addWidget(progress_, 1);
    progressLine->addWidget(stop_);
    column->addWidget(progressRow_);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("ClassTabs"));
    tabs_->addTab(makePupilsPage(), tr("せいと"));
    tabs_->addTab(makeMapPage(), tr("クラスマップ"));
    tabs_->addTab(makeChartPage(), tr("九九検定表"));
    column->addWidget(tabs_, 1);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("ClassStatus"));
    status_->setWordWrap(true);
    column->addWidget(status_);

    connect(stop_, &QPushButton::clicked, reading_, &ClassReading::cancel);
    connect(reading_, &ClassReading::progressed, this, &ClassWindow::showProgress);
    connect(reading_, &ClassReading::finished, this, &ClassWindow::showFolder);
    // Last, because readFolder uses the bar, save_ and print_, which exist only once the rows and
    // pages above are made.
    readFolder();
}

// Destroying the children takes reading_ along, and its destructor stops the worker and joins it.
ClassWindow::~ClassWindow() = default;

void ClassWindow::readFolder()
{
    // With both ends 0 the bar shows only that something is going on, as the total is not known
    // before the first progress. A reading from the server tells none, so there it stays like this
    // to the end.
    progress_->setRange(0, 0);
    progressRow_->setVisible(true);
    stop_->setEnabled(true);
    // While a new reading runs, result() still holds the previous class. Saving and printing stay
    // off until showFolder turns them on again, which it also does after a failed reading.
    save_->setEnabled(false);
    print_->setEnabled(false);
    status_->setText(tr("よんでいます…"));
    if (fromServer_)
        reading_->startFromServer();
    else
        reading_->start(folder_);
}

bool ClassWindow::reading() const { return reading_->running(); }

const ClassFolder& ClassWindow::classFolder() const { return reading_->result(); }

void ClassWindow::showProgress(std::int32_t done, std::int32_t total)
{
    // A total of 0 would turn the bar back into the one without figures, so the range is at least
    // 0 to 1: 0 of 0 shows an empty bar, 3 of 12 a quarter.
    progress_->setRange(0, std::max(total, 1));
    progress_->setValue(std::min(done, std::max(total, 1)));
    status_->setText(tr("よんでいます… %1 / %2").arg(done).arg(total));
}

void ClassWindow::showFolder()
{
    progressRow_->setVisible(false);
    const ClassFolder& read = reading_->result();
    showPupils();
    showSkipped();
    showClassMap();
    showChart();
    save_->setEnabled(true);
    print_->setEnabled(true);
    const auto pupils = static_cast<int>(read.pupils.size());
    const auto skipped = static_cast<int>(read.skipped.size());
    // An error comes before the stopped case, so a reading with both shows the error. The server's
    // text is shown as it came, the folder's goes through translatedMessage.
    if (!read.error.empty() && fromServer_)
        status_->setText(tr("サーバーを よめませんでした：%1").arg(qText(read.error)));
    else if (!read.error.empty())
        status_->setText(tr("フォルダーを よめませんでした：%1").arg(qText(translatedMessage(read.error))));
    else if (read.cancelled)
        status_->setText(tr("とちゅうで やめました：%1人（よめなかったファイル %2）").arg(pupils).arg(skipped));
    else
        status_->setText(tr("%1人（よめなかったファイル %2）").arg(pupils).arg(skipped));
    emit folderShown();
}

QWidget* ClassWindow::showPupil(int row)
{
    const ClassFolder& read = reading_->result();
    // The row is used as the index into the pupils, so the table has to keep their order. A row
    // outside it, such as -1 for no current row, opens nothing.
    if (row < 0 || row >= static_cast<int>(read.pupils.size()))
        return nullptr;
    auto* map = new PupilMapWindow(read.pupils[static_cast<std::size_t>(row)], this);
    map->setAttribute(Qt::WA_DeleteOnClose);
    map->show();
    return map;
}

void ClassWindow::closeEvent(QCloseEvent* event)
{
    // A reading in the middle of a large folder stops at its next file.
    reading_->cancel();
    QWidget::closeEvent(event);
}

bool ClassWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pupils_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && pupils_->currentRow() >= 0) {
            showPupil(pupils_->currentRow());
            // The key is used up here, so the table does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
