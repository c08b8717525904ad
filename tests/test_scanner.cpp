#include <QtTest>

#include "core/scanner.h"

class TestScanner : public QObject {
    Q_OBJECT
private slots:
    void constructs() { FileScanner s; QCOMPARE(s.min_size_bytes, 104857600.0); }
};

QTEST_GUILESS_MAIN(TestScanner)
#include "test_scanner.moc"
