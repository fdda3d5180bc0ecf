// The event pump and the handler guard: handlers nest inside a handler that pumps, the
// blocking wait wakes on the event that clears its condition, and an error in a nested
// handler is reported while the outer handler goes on.

#include "platform/event_pump.h"
#include "platform/handler_guard.h"
#include "simulation/guarded_arithmetic.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A window with two buttons and a collector for error reports.
class PumpTest : public testing::Test {
  protected:
    void SetUp() override {
        // The reporter captures the fixture, and hooks set by the tests capture their locals.
        // TearDown removes both, so that nothing process-wide refers to a test that has ended.
        SetErrorReporter([this](const QString& text) { reports_.push_back(text); });
        window_.setGeometry(0, 0, 300, 100);
        outer_ = new QPushButton(QStringLiteral("outer"), &window_);
        outer_->setGeometry(10, 10, 100, 30);
        inner_ = new QPushButton(QStringLiteral("inner"), &window_);
        inner_->setGeometry(150, 10, 100, 30);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    void TearDown() override {
        SetErrorReporter({});
        SetPumpHook({});
    }

    // `handler` alone runs on a click of `button`, through the handler guard.
    static void OnClick(QPushButton* button, std::function<void()> handler) {
        // Null for receiver and method cuts every connection of this button's clicked signal, so a
        // second call replaces the earlier handler instead of adding to it.
        QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
        ConnectGuarded(button, &QPushButton::clicked, button, std::move(handler));
    }

    // A user's click, queued like one from the window system: it is handled only by a
    // pass of the event pump.
    static void PostClick(QWidget* target) {
        const QPointF centre = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(centre);
        // postEvent takes ownership of the events, so they must come from the heap. Press and
        // release are both needed, because a push button emits clicked on the release that follows
        // a press inside it. The release carries NoButton as the buttons still held.
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                            global, Qt::LeftButton, Qt::LeftButton,
                                                            Qt::NoModifier));
        QCoreApplication::postEvent(target,
                                    new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }

    QWidget window_;
    QPushButton* outer_ = nullptr;
    QPushButton* inner_ = nullptr;
    std::vector<QString> reports_;
};

TEST_F(PumpTest, HandlerThatPumpsRunsAnotherHandlerNestedInside) {
    std::vector<std::pair<const char*, int>> trace; // what ran, at which nesting depth
    bool innerDone = false;
    OnClick(inner_, [&] {
        trace.push_back({"inner", ActiveHandlerCount()});
        innerDone = true;
    });
    OnClick(outer_, [&] {
        trace.push_back({"outer starts", ActiveHandlerCount()});
        PostClick(inner_);
        // The limit of 100 passes turns a pump that never delivers the click into a failed
        // comparison rather than an endless loop.
        for (int step = 0; step < 100 && !innerDone; ++step)
            DispatchPendingEvents();
        trace.push_back({"outer goes on", ActiveHandlerCount()});
    });
    PostClick(outer_);
    DispatchPendingEvents();
    const std::vector<std::pair<const char*, int>> expected = {
        {"outer starts", 1}, {"inner", 2}, {"outer goes on", 1}};
    EXPECT_EQ(trace, expected);
    // The count must be back to 0, so each handler that was entered has also been left.
    EXPECT_EQ(ActiveHandlerCount(), 0);
}

TEST_F(PumpTest, ErrorInANestedHandlerIsReportedAndTheOuterHandlerGoesOn) {
    int innerCalls = 0;
    // The first click ends in an overflow error and the second in a range error. The second run
    // shows that the connection survives a throwing handler, and the two texts show the order of
    // the reports.
    OnClick(inner_, [&] {
        ++innerCalls;
        if (innerCalls == 1)
            throw IntegerOverflowError();
        throw RangeError();
    });
    bool outerFinished = false;
    OnClick(outer_, [&] {
        for (int click = 0; click < 2; ++click) {
            PostClick(inner_);
            DispatchPendingEvents();
        }
        // Reached only if neither error travels out of the nested DispatchPendingEvents call into
        // this handler.
        outerFinished = true;
    });
    PostClick(outer_);
    DispatchPendingEvents();
    EXPECT_EQ(innerCalls, 2);
    EXPECT_TRUE(outerFinished);
    EXPECT_EQ(reports_, (std::vector<QString>{"Integer overflow", "Range check error"}));
}

TEST_F(PumpTest, ProgrammaticClickIsGuardedAsTheUsersClick) {
    // click() emits the signal directly, without the event queue, so an unguarded error would come
    // straight out of the call below.
    OnClick(inner_, [] { throw RangeError(); });
    EXPECT_NO_THROW(inner_->click());
    EXPECT_EQ(reports_, std::vector<QString>{"Range check error"});
}

TEST_F(PumpTest, BlockingWaitWakesOnTheEventThatClearsItsConditionWithoutSpinning) {
    bool paused = true;
    OnClick(inner_, [&] { paused = false; });
    // The click is posted about 100 ms later from a timer, while the loop below is waiting. It
    // only enters the queue there, so clearing the flag still takes the pump to deliver it.
    QTimer::singleShot(100, &window_, [&] { PostClick(inner_); });
    int waits = 0;
    while (paused) {
        WaitForEvents();
        ++waits;
        // A wait that sleeps needs only a few rounds until the click arrives; one that returns at
        // once would use up 50 rounds long before the timer is due.
        ASSERT_LT(waits, 50) << "the wait returns without new events: it spins";
    }
    EXPECT_FALSE(paused);
}

TEST_F(PumpTest, OnePassAlsoDispatchesWhatItsHandlersPost) {
    int chained = 0;
    QTimer::singleShot(0, &window_, [&] {
        ++chained;
        // The queued call enters the queue only while the timer's handler is running. The single
        // pass below must pick it up too, which brings the count to 2.
        QMetaObject::invokeMethod(
            &window_, [&] { ++chained; }, Qt::QueuedConnection);
    });
    QTest::qWait(5); // the timer is due
    DispatchPendingEvents();
    EXPECT_EQ(chained, 2);
}

TEST_F(PumpTest, HookRunsAtEveryPumpAndCanActInsideIt) {
    int pumps = 0;
    bool clicked = false;
    OnClick(inner_, [&] { clicked = true; });
    // The hook has to run before the pass handles its events; otherwise the click posted in the
    // third pump would wait for a fourth. Once the hook is removed, the last pump leaves the count
    // at 3.
    SetPumpHook([&] {
        if (++pumps == 3)
            PostClick(inner_);
    });
    DispatchPendingEvents();
    DispatchPendingEvents();
    EXPECT_FALSE(clicked);
    DispatchPendingEvents(); // the third pump: the click posted in its hook is handled in it
    EXPECT_TRUE(clicked);
    SetPumpHook({});
    DispatchPendingEvents();
    EXPECT_EQ(pumps, 3);
}

TEST_F(PumpTest, WaitWithAHookInstalledDoesNotBlockSinceTheHookMayClearTheCondition) {
    bool paused = true;
    int pumps = 0;
    // Nothing here posts an event, so a wait that blocked despite the hook could hang. Each wait
    // runs the hook once, and the fourth run ends the loop.
    SetPumpHook([&] {
        if (++pumps == 4)
            paused = false;
    });
    while (paused)
        WaitForEvents();
    EXPECT_EQ(pumps, 4);
}

TEST(HandlerGuardTest, ReportsAnyStandardErrorAndEndsOnlyThatHandler) {
    std::vector<QString> reports;
    SetErrorReporter([&](const QString& text) { reports.push_back(text); });
    bool after = false;
    // The guard reports the exception's own text and returns normally, so the next guarded call
    // runs as if nothing had happened.
    RunGuarded([] { throw std::out_of_range("index out of range"); });
    RunGuarded([&] { after = true; });
    SetErrorReporter({});
    EXPECT_EQ(reports, std::vector<QString>{"index out of range"});
    EXPECT_TRUE(after);
}

} // namespace
