#include "common/Record.h"
#include "support/Support.h"

namespace {

using common::Record;
using test::gbk;

Record recordWithCounter(const QString& counter) {
    return Record(gbk(test::recordLine(counter + 'A', "名", "http://a")));
}

TEST(Record, ColumnsCountCharactersNotBytes) {
    const auto record = Record::create('C', "一二三四五六七八九十一二三四五", "http://例子.cn/ ");
    EXPECT_EQ(record->line().toByteArray(), gbk("932767C一二三四五六七八九十一二三四五http://例子.cn/ "));
    EXPECT_EQ(record->category(), 'C');
    EXPECT_EQ(record->siteName(), "一二三四五六七八九十一二三四五");
    EXPECT_EQ(record->address(), "http://例子.cn/");
    EXPECT_EQ(recordWithCounter("512345").edited("新", "ftp://b")->line().toByteArray(),
              gbk("512345A新              ftp://b"));
}

TEST(Record, RefusesWhatWouldDamageTheLine) {
    EXPECT_FALSE(Record::create('A', "a\nb", "http://a"));
    EXPECT_FALSE(Record::create('A', "name", "http://a\r"));
    EXPECT_FALSE(Record::create('A', "😀", "http://a"));
    EXPECT_FALSE(Record::create('A', "sixteen letters!", "http://a"));
}

TEST(Record, VisitsCountDownAndWrap) {
    const struct {
        QString before, after;
        int visits;
    } cases[] = {
        {"932767", "932766", 1},      {"900123", "900122", 32645},  {"900000", "832765", 32769},
        {"800001", "800000", 65534},  {"512346", "512345", 151490}, {"000000", " 32765", 327672},
        {" 00001", " 00000", 360437}, {" 00000", " 00000", 360437}, {"9x2767", "9x2767", 0},
        {"-32767", "-32767", 0},      {"999999", "999999", 0},      {"网32767", "网32767", 0},
    };
    for (const auto& [before, after, visits] : cases) {
        Record record = recordWithCounter(before);
        EXPECT_EQ(record.countVisit(), before != after);
        EXPECT_EQ(record.line().toByteArray(), recordWithCounter(after).line().toByteArray());
        EXPECT_EQ(record.visits(), visits) << before.toStdString();
    }
}

TEST(Record, AddressesMatchExactlyButForOuterBlanks) {
    const Record record = recordWithCounter("932767");
    EXPECT_TRUE(common::HasAddress("  http://a ")(record));
    EXPECT_FALSE(common::HasAddress("http://A")(record));
    EXPECT_FALSE(common::HasAddress("")(Record("932767Ashort")));

    const Record damaged(record.line().toByteArray() + "\xFF");
    EXPECT_TRUE(common::HasAddress(damaged.address())(damaged));
}

TEST(Record, OnlyUnknownBeginningsGetAScheme) {
    for (const QString address : {"http://a", "https://a", "HTTP://A", "Ftp://a", "mms://a"})
        EXPECT_EQ(common::withScheme(address), address);
    for (const QString address : {"example.com", "httpbin.org", "localhost:80", "file:///a"})
        EXPECT_EQ(common::withScheme(address), "http://" + address);
}

} // namespace
