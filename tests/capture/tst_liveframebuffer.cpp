/*
 * Checks when a live frame buffer must hand out zeroed memory and when it must leave its memory
 * alone. The tests fill the buffer with a non-zero pattern before they allocate again, so that
 * bytes left over from an earlier frame would show. They then compare the reported size, the
 * pointer and the content.
 */
#include "capture/LiveFrameBuffer.h"

#include <QTest>

#include <algorithm>
#include <cstring>

namespace {

// A null pointer counts as not black, so a missing allocation fails the check instead of passing
// as an empty range.
bool allZero(const LiveFrameBuffer &buffer)
{
    const uchar *p = buffer.data();
    return p && std::all_of(p, p + buffer.byteCount(), [](uchar b) { return b == 0; });
}

} // namespace

class TestLiveFrameBuffer : public QObject
{
    Q_OBJECT

private slots:
    // A frame of a new size starts black, whatever the memory held before:
    // small frames come from memory the heap gives again after a release.
    void newSizeStartsBlack_data()
    {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("second");
        QTest::newRow("shrinks") << QSize(64, 48) << QSize(32, 24);
        QTest::newRow("grows") << QSize(32, 24) << QSize(64, 48);
        QTest::newRow("same bytes, other shape") << QSize(64, 48) << QSize(48, 64);
        QTest::newRow("frame of a 4K camera") << QSize(64, 48) << QSize(3840, 2160);
    }

    void newSizeStartsBlack()
    {
        QFETCH(QSize, first);
        QFETCH(QSize, second);
        LiveFrameBuffer buffer;
        buffer.allocate(first.width(), first.height());
        QVERIFY(allZero(buffer));
        QCOMPARE(buffer.byteCount(), first.width() * first.height() * 3);
        std::memset(buffer.data(), 0xa5, size_t(buffer.byteCount()));

        for (int round = 0; round < 2; ++round) {
            buffer.allocate(second.width(), second.height());
            QCOMPARE(QSize(buffer.width(), buffer.height()), second);
            QCOMPARE(buffer.byteCount(), second.width() * second.height() * 3);
            // Zeroes are demanded at this step only when the pixel count changes. 64 x 48 and 48 x
            // 64 both take 9216 bytes, so for that row only the reported shape and size are
            // checked here.
            if (second.width() * second.height() != first.width() * first.height())
                QVERIFY(allZero(buffer));
            std::memset(buffer.data(), 0x5a, size_t(buffer.byteCount()));
            buffer.release();
            QVERIFY(buffer.isNull());
            buffer.allocate(first.width(), first.height());
            QVERIFY(allZero(buffer));
            std::memset(buffer.data(), 0xa5, size_t(buffer.byteCount()));
        }
    }

    // The same size keeps the memory and the frame in it: the capture
    // thread may be writing the next frame into it.
    void sameSizeKeepsTheFrame()
    {
        LiveFrameBuffer buffer;
        buffer.allocate(40, 30);
        std::memset(buffer.data(), 7, size_t(buffer.byteCount()));
        const uchar *before = buffer.data();
        buffer.allocate(40, 30);
        // Equal content could also come from a copy; the equal address shows that the block stayed
        // where a writer may still be using it.
        QCOMPARE(static_cast<const uchar *>(buffer.data()), before);
        QCOMPARE(int(buffer.data()[buffer.byteCount() - 1]), 7);

        // A zero width ends in the same state as a release: null, no bytes and no pointer.
        buffer.allocate(0, 30);
        QVERIFY(buffer.isNull());
        QCOMPARE(buffer.byteCount(), 0);
        QVERIFY(!buffer.data());
    }
};

QTEST_APPLESS_MAIN(TestLiveFrameBuffer)
#include "tst_liveframebuffer.moc"
