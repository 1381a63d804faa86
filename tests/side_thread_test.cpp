// SPDX-License-Identifier: MIT
// The start-up preloads' thread: it runs on another processor than the one
// starting it, and where the program may use one processor only, nothing is
// started and start() says so.

#include "app/side_thread.h"

#include <QtTest>

#include <sched.h>

namespace {

struct Placement
{
    int processor = -1;
    bool ran = false;
};

void* notePlacement(void* argument)
{
    auto* placement = static_cast<Placement*>(argument);
    placement->processor = sched_getcpu();
    placement->ran = true;
    return nullptr;
}

// Runs the test's thread on the given processors only, while it lives.
class Confined
{
public:
    explicit Confined(const cpu_set_t& processors)
    {
        sched_getaffinity(0, sizeof m_before, &m_before);
        m_confined = sched_setaffinity(0, sizeof processors, &processors) == 0;
    }
    ~Confined() { sched_setaffinity(0, sizeof m_before, &m_before); }
    bool confined() const { return m_confined; }

private:
    cpu_set_t m_before;
    bool m_confined = false;
};

cpu_set_t firstProcessors(int count)
{
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&chosen) < count; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            CPU_SET(cpu, &chosen);
    return chosen;
}

} // namespace

class SideThreadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnAnotherProcessor()
    {
        const cpu_set_t two = firstProcessors(2);
        if (CPU_COUNT(&two) < 2)
            QSKIP("one processor only");
        const Confined confined(two);
        QVERIFY(confined.confined());
        for (int round = 0; round < 20; ++round) {
            Placement placement;
            SideThread thread;
            const int here = sched_getcpu();
            QVERIFY(thread.start(notePlacement, &placement));
            thread.join();
            QVERIFY(placement.ran);
            QVERIFY(CPU_ISSET(placement.processor, &two));
            // The starting thread may have moved meanwhile; where it stayed,
            // the side thread ran on the other processor.
            if (sched_getcpu() == here)
                QVERIFY(placement.processor != here);
        }
    }

    void startsNothingOnOneProcessor()
    {
        const cpu_set_t one = firstProcessors(1);
        const Confined confined(one);
        QVERIFY(confined.confined());
        Placement placement;
        SideThread thread;
        QVERIFY(!thread.start(notePlacement, &placement));
        thread.join();
        QVERIFY(!placement.ran);
    }

    void goingJoins()
    {
        const cpu_set_t two = firstProcessors(2);
        if (CPU_COUNT(&two) < 2)
            QSKIP("one processor only");
        Placement placement;
        {
            SideThread thread;
            QVERIFY(thread.start(notePlacement, &placement));
        }
        QVERIFY(placement.ran);
    }
};

QTEST_GUILESS_MAIN(SideThreadTest)
#include "side_thread_test.moc"
