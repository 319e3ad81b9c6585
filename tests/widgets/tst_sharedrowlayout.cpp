#include "widgets/SharedRowLayout.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<int>)

// How a row too narrow for its texts is shared: short items stay whole, the
// longest give way first and share what is left, never below their least
// width, and the row is filled to the pixel.
class TestSharedRowLayout : public QObject
{
    Q_OBJECT

private slots:
    void share_data()
    {
        QTest::addColumn<QList<int>>("preferred");
        QTest::addColumn<QList<int>>("least");
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<int>>("expected");

        QTest::newRow("all fit") << QList<int>{100, 200, 50} << QList<int>{40, 40, 40} << 1000
                                 << QList<int>{100, 200, 50};
        QTest::newRow("the long one gives way") << QList<int>{100, 100, 1000} << QList<int>{40, 40, 40} << 600
                                                << QList<int>{100, 100, 400};
        QTest::newRow("two long ones share") << QList<int>{100, 800, 1000} << QList<int>{40, 40, 40} << 700
                                             << QList<int>{100, 300, 300};
        QTest::newRow("odd pixels") << QList<int>{100, 100, 100} << QList<int>{10, 10, 10} << 200
                                    << QList<int>{67, 67, 66};
        QTest::newRow("never below the least") << QList<int>{100, 100} << QList<int>{40, 60} << 50
                                               << QList<int>{40, 60};
        QTest::newRow("least wider than preferred") << QList<int>{20, 500} << QList<int>{40, 40} << 300
                                                    << QList<int>{40, 260};
    }

    void share()
    {
        QFETCH(QList<int>, preferred);
        QFETCH(QList<int>, least);
        QFETCH(int, room);
        QFETCH(QList<int>, expected);
        QCOMPARE(SharedRowLayout::share(preferred, least, room), expected);
    }
};

QTEST_APPLESS_MAIN(TestSharedRowLayout)
#include "tst_sharedrowlayout.moc"
