// The title pages of every language: grey lettering on white, set inside the page's
// layout: one centred headline line above a grey rule, two columns with a gutter
// between them, and a margin all round that no line runs into.

#include "picture_test_support.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace picture_test;

namespace {

struct TitlePage {
    const char* language;
    const char* file;
};

void PrintTo(const TitlePage& page, std::ostream* out) {
    *out << page.file;
}

const QRect HeadlineArea(QPoint(36, 22), QPoint(951, 67));
const QRect LeftColumn(QPoint(36, 86), QPoint(475, 553));
const QRect RightColumn(QPoint(512, 86), QPoint(951, 553));
constexpr int RuleRow = 68;
constexpr int PageCentreTwice = 987; // the page's middle lies between columns 493 and 494

// Lettering, including its smoothed edges; the JPEG's faint ringing around the letters
// stays lighter.
bool IsInk(QRgb colour) {
    return qGray(colour) < 224;
}

QRect InkBox(const QImage& page, const QRect& window) {
    QRect box;
    for (int y = window.top(); y <= window.bottom(); ++y)
        for (int x = window.left(); x <= window.right(); ++x)
            if (IsInk(page.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

class TitlePicture : public testing::TestWithParam<TitlePage> {
  protected:
    void SetUp() override { page = LoadPictureFile(GetParam().file); }
    QImage page;
};

// Black text and a grey rule on white: the stored picture carries no colour at all.
TEST_P(TitlePicture, HoldsOnlyGreys) {
    ASSERT_EQ(page.size(), QSize(988, 590));
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb colour = page.pixel(x, y);
            ASSERT_TRUE(qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour))
                << "colour " << std::hex << colour << " at " << std::dec << x << ", " << y;
        }
}

// A line too long for its column would run into the gutter or the margin, a column too
// long into the bottom margin.
TEST_P(TitlePicture, LetteringStaysInsideTheHeadlineAreaAndTheColumns) {
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const bool inAnArea = HeadlineArea.contains(x, y) || LeftColumn.contains(x, y) ||
                                  RightColumn.contains(x, y);
            if (y != RuleRow && !inAnArea) {
                ASSERT_FALSE(IsInk(page.pixel(x, y))) << "ink at " << x << ", " << y;
            }
        }
    EXPECT_FALSE(InkBox(page, LeftColumn).isEmpty());
    EXPECT_FALSE(InkBox(page, RightColumn).isEmpty());
}

// A second headline line would reach 28 rows further down, into the rule.
TEST_P(TitlePicture, HeadlineIsOneLineCentredOnThePage) {
    const QRect ink = InkBox(page, HeadlineArea);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.height(), 24) << ink;
    EXPECT_LE(std::abs(ink.left() + ink.right() - PageCentreTwice), 2) << ink;
}

// The justified lines of both columns reach the columns' edges.
TEST_P(TitlePicture, ColumnsAreJustifiedToTheirEdges) {
    for (const QRect& column : {LeftColumn, RightColumn}) {
        const QRect ink = InkBox(page, column);
        EXPECT_LE(ink.left() - column.left(), 1) << ink << " in " << column;
        EXPECT_LE(column.right() - ink.right(), 1) << ink << " in " << column;
    }
}

TEST_P(TitlePicture, GreyRuleSpansTheTextWidthBetweenHeadlineAndColumns) {
    for (int x = 0; x < page.width(); ++x) {
        const int grey = qGray(page.pixel(x, RuleRow));
        if (x >= 36 && x <= 951) {
            ASSERT_GE(grey, 128) << "column " << x;
            ASSERT_LE(grey, 152) << "column " << x;
        } else {
            ASSERT_GE(grey, 250) << "column " << x;
        }
    }
    EXPECT_TRUE(InkBox(page, QRect(QPoint(0, 60), QPoint(987, RuleRow - 1))).isEmpty());
    EXPECT_TRUE(InkBox(page, QRect(QPoint(0, RuleRow + 1), QPoint(987, 85))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TitlePicture,
                         testing::Values(TitlePage{"German", "title.jpg"},
                                         TitlePage{"English", "title_en.jpg"}),
                         [](const testing::TestParamInfo<TitlePage>& info) {
                             return std::string(info.param.language);
                         });

} // namespace
