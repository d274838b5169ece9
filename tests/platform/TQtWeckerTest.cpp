#include "platform/TQtWecker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the event loop for a while; the calls under test are due long before it ends.
void laufen(int ms)
{
    QDeadlineTimer frist(ms);
    while (!frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(QtWecker, CallsOnceInTheOrderOfTheirTimesAndNotAfterBeingCancelled)
{
    TQtWecker wecker;
    std::vector<int> gerufen;
    wecker.spaeter(30, [&] { gerufen.push_back(2); });
    wecker.spaeter(1, [&] { gerufen.push_back(1); });
    const int abgesagt = wecker.spaeter(1, [&] { gerufen.push_back(99); });
    wecker.absagen(abgesagt);
    EXPECT_TRUE(gerufen.empty()) << "nothing is called before the event loop runs";
    laufen(150);
    EXPECT_EQ(gerufen, (std::vector<int>{1, 2}));
    wecker.absagen(abgesagt); // twice, and after the others ran: ignored
}

TEST(QtWecker, ACallMayAskForTheNext)
{
    TQtWecker wecker;
    int gerufen = 0;
    std::function<void()> wieder = [&] {
        if (++gerufen < 3)
            wecker.spaeter(1, wieder);
    };
    wecker.spaeter(1, wieder);
    laufen(150);
    EXPECT_EQ(gerufen, 3);
}

TEST(QtWecker, CallsStillWaitingAreDroppedWithTheWecker)
{
    bool gerufen = false;
    {
        TQtWecker wecker;
        wecker.spaeter(1, [&] { gerufen = true; });
    }
    laufen(50);
    EXPECT_FALSE(gerufen);
}

} // namespace
