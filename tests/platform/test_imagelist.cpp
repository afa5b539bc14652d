#include "platform/ImageList.h"

#include <QTest>

class TestImageList : public QObject {
    Q_OBJECT

private slots:
    void pictures_come_from_their_paths_by_one_based_index();
};

// Each index gives the picture of its path, the same on every asking; outside 1..count and for a
// path that cannot be read the answer is a null picture, and such a path still counts.
void TestImageList::pictures_come_from_their_paths_by_one_based_index()
{
    const QString men = QStringLiteral(":/pictures/faces/men_01.png");
    const QString women = QStringLiteral(":/pictures/faces/women_02.png");
    const ImageList list({men, QStringLiteral(":/pictures/none.png"), women});
    QCOMPARE(list.count(), 3);
    QVERIFY(!list.picture(1).isNull());
    QCOMPARE(list.picture(1).toImage(), QImage(men).convertToFormat(list.picture(1).toImage().format()));
    QCOMPARE(list.picture(3).toImage(), QImage(women).convertToFormat(list.picture(3).toImage().format()));
    QCOMPARE(list.picture(3).cacheKey(), list.picture(3).cacheKey());
    QVERIFY(list.picture(2).isNull());
    QVERIFY(list.picture(0).isNull());
    QVERIFY(list.picture(4).isNull());
    QCOMPARE(ImageList().count(), 0);
}

QTEST_MAIN(TestImageList)
#include "test_imagelist.moc"
