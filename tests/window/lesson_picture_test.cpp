// The picture of the lesson, headless: Ctrl+S saves the sky view and the chart as they
// are on the screen, at the lesson's scale, as one PNG (the sky, the chart to its right
// with their bottom edges level, the panels' grey above the chart), to the file the
// dialog returns, proposing the shown date as its name; Ctrl+Shift+C puts the same
// picture on the clipboard. A file that cannot be written brings a message and leaves
// nothing behind, an existing file as it was. The dialogs are the test's own.

#include "lesson_images.h"
#include "platform/style_manager.h"
#include "window/lesson_image_view.h"
#include "window/lesson_picture.h"
#include "window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

class LessonPictureTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        window_->SetPictureDialogs(
            {[this](QWidget&, const QString& proposed) {
                 proposed_.push_back(proposed);
                 return answer_;
             },
             [this](QWidget&, const QString& message) { messages_.push_back(message); }});
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        DispatchPendingEvents();
    }

    // A run of one revolution, ended after `steps` day steps.
    void RunDaySteps(int steps) {
        OnDayStep([&](int step) {
            if (step == steps)
                StopRun();
        });
        Click(Control<QPushButton>("oneRevolutionButton"));
        SetPumpHook({});
    }

    QImage SavedWithCtrlS() {
        answer_ = folder_.filePath(QStringLiteral("picture.png"));
        Press(Qt::Key_S, Qt::ControlModifier);
        return QImage(answer_);
    }

    QTemporaryDir folder_;
    QString answer_;
    std::vector<QString> proposed_;
    std::vector<QString> messages_;
};

struct PictureCase {
    const char* name;
    bool chartShown;
    int largerSteps; // Ctrl++ pressed this often: 1, 1.25, 1.5
};

class SavedPicture : public LessonPictureTest, public testing::WithParamInterface<PictureCase> {};

// After a run with the orbit and the chart shown, the saved file holds exactly the pixels
// the sky view and the chart view show, side by side, and the clipboard the same.
TEST_P(SavedPicture, IsTheShownSkyAndChartPixelForPixel) {
    const PictureCase& c = GetParam();
    Click(Control<QRadioButton>("orbitWithCoordinatesButton"));
    if (c.chartShown)
        Click(Control<QRadioButton>("chartShownButton"));
    RunDaySteps(400);
    for (int step = 0; step < c.largerSteps; ++step) {
        Press(Qt::Key_Plus, Qt::ControlModifier);
        WaitForLessonSize();
    }
    const double scale = ShownLesson().Scale();
    ASSERT_DOUBLE_EQ(scale, 1.0 + 0.25 * c.largerSteps);

    const QImage sky = OnScreen(Control<LessonImageView>("skyView"));
    ASSERT_EQ(sky.size(), QSize(std::lround(500 * scale), std::lround(700 * scale)));
    ASSERT_EQ(sky, ToQImage(ShownLesson().Sky().Shown()))
        << "the sky view shows the lesson's frame";
    const QImage saved = SavedWithCtrlS().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(saved.isNull()) << "no PNG at " << answer_.toStdString();
    EXPECT_TRUE(messages_.empty());

    if (!c.chartShown) {
        EXPECT_EQ(saved, sky);
    } else {
        const QImage chart = OnScreen(Control<LessonImageView>("chartView"));
        ASSERT_EQ(chart.size(), QSize(std::lround(500 * scale), std::lround(306 * scale)));
        ASSERT_EQ(saved.size(), QSize(sky.width() + chart.width(), sky.height()));
        EXPECT_EQ(saved.copy(QRect(QPoint(0, 0), sky.size())), sky);
        EXPECT_EQ(
            saved.copy(QRect(QPoint(sky.width(), sky.height() - chart.height()), chart.size())),
            chart);
        QImage above(chart.width(), sky.height() - chart.height(), QImage::Format_RGB32);
        above.fill(ThemeColours::Face);
        EXPECT_EQ(saved.copy(QRect(QPoint(sky.width(), 0), above.size())), above);
    }

    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), saved);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SavedPicture,
                         testing::Values(PictureCase{"SkyAndChart", true, 0},
                                         PictureCase{"SkyAndChartAtOneAndAHalf", true, 2},
                                         PictureCase{"SkyAloneWithoutTheChart", false, 0},
                                         PictureCase{"SkyAloneAtOneAndAQuarter", false, 1}),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             return std::string(info.param.name);
                         });

// The dialog proposes the date the date fields show, in the pictures' folder; the next
// time the folder of the last picture. Cancelling it saves nothing.
TEST_F(LessonPictureTest, ProposesTheShownDateAsTheName) {
    answer_.clear();
    Press(Qt::Key_S, Qt::ControlModifier);
    RunDaySteps(40);
    ASSERT_EQ(DateFields(), (std::vector<std::string>{"13", "6", "2002"}));
    SavedWithCtrlS();
    ASSERT_EQ(proposed_.size(), 2u);
    EXPECT_EQ(QFileInfo(proposed_[0]).fileName(), QStringLiteral("orvani-2002-05-04.png"));
    EXPECT_EQ(QFileInfo(proposed_[1]).fileName(), QStringLiteral("orvani-2002-06-13.png"));
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(proposed_.size(), 3u);
    EXPECT_EQ(proposed_[2], folder_.filePath(QStringLiteral("orvani-2002-06-13.png")));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(ProposedPictureName({"1", "12", "2034"}), QStringLiteral("orvani-2034-12-01.png"));
}

struct UnwritableCase {
    const char* name;
    // In the test's folder, or where not even root may write (/proc/self).
    QString path;
    bool exists;
};

class UnwritablePlace : public LessonPictureTest,
                        public testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritablePlace, GivesAMessageAndLeavesNothingHalfWritten) {
    QFile blocking(folder_.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    answer_ =
        GetParam().path.startsWith(u'/') ? GetParam().path : folder_.filePath(GetParam().path);
    std::optional<QByteArray> before;
    if (GetParam().exists) {
        QFile existing(answer_);
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
        before = existing.readAll();
    }
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].startsWith(
        QStringLiteral("Das Bild konnte nicht gespeichert werden:\n%1\n\n").arg(answer_)))
        << messages_[0].toStdString();
    EXPECT_GT(messages_[0].size(), QStringLiteral("Das Bild konnte nicht gespeichert werden:\n"
                                                  "%1\n\n")
                                       .arg(answer_)
                                       .size())
        << "the message says what went wrong";
    if (before) {
        QFile existing(answer_);
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
        EXPECT_EQ(existing.readAll(), *before);
    } else {
        EXPECT_FALSE(QFileInfo::exists(answer_));
    }
    const QFileInfo folder(QFileInfo(answer_).absolutePath());
    // No temporary file of the save is left beside it.
    if (folder.isDir()) {
        for (const QString& left : QDir(folder.absoluteFilePath()).entryList(QDir::Files))
            EXPECT_FALSE(left.startsWith(QFileInfo(answer_).fileName() + u'.'))
                << left.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnwritablePlace,
    testing::Values(
        UnwritableCase{"AFolderThatIsAFile", QStringLiteral("a-file/orvani.png"), false},
        UnwritableCase{"AFolderNobodyMayWriteInto",
                       QStringLiteral("/proc/self/orvani-2002-05-04.png"), false},
        UnwritableCase{"AnExistingFileThere", QStringLiteral("/proc/self/cmdline"), true}),
    [](const testing::TestParamInfo<UnwritableCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
