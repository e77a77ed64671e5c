// Head data files: the writer against a checker of the format, the reader against a table of
// damaged and unusual files.
#include "instrument/main/head-data-file.h"
#include "instrument/main/headmgr.h"
#include "instrument/utility/error.h"
#include "instrument/utility/file-system.h"
#include "tests/main/head-file-checker.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace headfile;

// Returns the text behind the colon unchanged, so a leading blank stays: FILE_VERSION gives "
// 1.0". Comparing the colon along with the key keeps GAUGE_LSEG1 from matching GAUGE_LSEG10, and
// GAUGE_UNC from matching GAUGE_UNC_CUTOFF. The first matching line wins.
std::string Value(const std::string& text, const std::string& key)
{
    for (const std::string& line : Lines(text))
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return line.substr(key.size() + 1);
    // Differs from "", which is what a key with an empty value returns, such as NAME in a default
    // record.
    return "<missing>";
}

// Stricter than ==, which takes 0.0 and -0.0 for equal, and unlike == it accepts a NaN with the
// same bits. A digit lost in the written text shows up here.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class HeadDataFile : public ::testing::Test
{
protected:
    // The error queue is shared by the whole process, so it is emptied before and after each test.
    // Otherwise a warning left by one test would be popped by another.
    void SetUp() override { cError::Clear(); }
    void TearDown() override { cError::Clear(); }

    // A default record with a model and a motor type.
    static cHead DefaultHead()
    {
        cHead head;
        head.setModelType(Ui::MODEL_KLT2600G);
        head.setSerialNumber("AB12");
        head.setMotorType(Ui::MOTOR_BRUSHLESS);
        return head;
    }
    // Values on every kind of line, some negative and some not exact in binary.
    static cHead FullHead()
    {
        // The strings are in capitals because the writer puts the name in capitals: a lower-case
        // name would come back changed and spoil the round-trip comparison.
        cHead head;
        head.setModelType(Ui::MODEL_KLT2600A);
        head.setSerialNumber("ZX9");
        head.setName("LAB HEAD 2");
        head.setPistonCylinderSerialNumber("PC77");
        head.setMotorType(Ui::MOTOR_BRUSHED);
        head.setMotorLimit(123);
        head.setMotorSpeed(45);
        head.setKnUnits(PSI);
        head.setRange(Pressure(1234.5, PSI, DIFFERENTIAL));
        head.setKn(ABSOLUTE, 0.1234567890123);
        head.setKn(GAUGE, 0.1234567890987);
        head.setLambda(4e-6);
        head.setPistonTC(9.1e-6);
        head.setPistonMassDensity(7920.123456789);
        head.setNominalUncertainty(ABSOLUTE, 12.5);
        head.getUncertainty(GAUGE).setUncertaintyCutoff(0.25);
        head.setCertificate(ABSOLUTE, "CERT-42");
        // This model is native to absolute pressure, so its gauge table is not its own. Without
        // this switch the slope and intercept set below would not reach the stored gauge table.
        head.AllowNonNativeLinearity(true);
        cLinearity& gauge = head.getLinearity(GAUGE);
        gauge.setSlope(0, 1.000012345678901);
        // Indexes count from 0 here and from 1 in the file: this intercept is written as
        // GAUGE_LINT1, and slope 3 of the factory table below as ABSOLUTE_FLSLP4.
        gauge.setIntercept(0, -0.0123456789);
        head.getFactoryLinearity(ABSOLUTE).setSlope(3, 0.99998765);
        return head;
    }

    cHeadMgr heads;
};

TEST_F(HeadDataFile, WrittenTextKeepsTheStoredForm)
{
    cHead head = DefaultHead();
    const std::string body = cHeadMgr::GetHeadData(head);
    // GetHeadData() returns the body without a checksum; this call adds it. CheckStoredFile()
    // answers with an empty string when it finds nothing to complain about, so a failure prints
    // the complaint.
    const std::string stored = cFileSystem::getMD5ChecksumString(body);
    EXPECT_EQ(CheckStoredFile(stored), "");
    EXPECT_EQ(Value(body, "FILE_VERSION"), " 1.0");
    // Numbers are written with 17 digits behind the point, enough to show that the stored double
    // is not exactly the decimal it was set from.
    EXPECT_EQ(Value(body, "KNA"), "9.99972999999999973E-02");
    EXPECT_EQ(Value(body, "DENSITY"), "7.92000000000000000E+03");
    EXPECT_EQ(Value(body, "MOTOR"), "BRUSHLESS");
    EXPECT_EQ(Value(body, "TYPE"), "GAUGE");
    // The cutoff has a short fixed form of two decimals, such as 0.10, unlike the long form of the
    // coefficients.
    EXPECT_EQ(Value(body, "GAUGE_UNC_CUTOFF").size(), 4u);

    cHead full = FullHead();
    // Set after FullHead() so that this one record has a name the writer must convert.
    full.setName("Lower case name");
    const std::string fullText = cHeadMgr::GetHeadData(full);
    EXPECT_EQ(CheckStoredFile(cFileSystem::getMD5ChecksumString(fullText)), "");
    EXPECT_EQ(Value(fullText, "NAME"), "LOWER CASE NAME");
    EXPECT_EQ(Value(fullText, "LAMBDA"), "3.99999999999999982E-06"); // printf's digits for 4e-6
    EXPECT_EQ(Value(fullText, "TYPE"), "ABSOLUTE");
    EXPECT_EQ(Value(fullText, "KNU"), "PSI");
    EXPECT_EQ(Value(fullText, "GAUGE_LINT1"), "-1.23456789000000004E-02");
}

TEST_F(HeadDataFile, WriterSetsTheVersionAndLeavesNonNativeAccessOff)
{
    cHead head = DefaultHead(); // gauge-native: its absolute table is not its own
    // The writer changes the head it is given: the 3.0 set here is replaced by 1.0 in the record
    // itself as well as in the text.
    head.setFileVersion(3.0);
    cHeadMgr::GetHeadData(head);
    EXPECT_EQ(head.getFileVersion(), 1.0);
    // With access off, a write to the table that is not native must not reach it. Access is then
    // switched on just to look at the stored slope, which has to be the default 1.0 and not 1.01.
    head.getLinearity(ABSOLUTE).setSlope(0, 1.01);
    head.AllowNonNativeLinearity(true);
    EXPECT_EQ(head.getLinearity(ABSOLUTE).getSlope(0), 1.0) << "the writer left non-native access on";
}

TEST_F(HeadDataFile, ReadsBackBitForBit)
{
    // The loop works on copies, so switching on access to the other tables below changes no record
    // outside this pass.
    for (cHead original : {DefaultHead(), FullHead()})
    {
        const std::string stored = cFileSystem::getMD5ChecksumString(cHeadMgr::GetHeadData(original));
        const cHeadMgr::stParseHead& parsed = heads.parseHeadDataFile(stored, false, "x");
        ASSERT_TRUE(parsed.isValid) << original.getSerialNumber();
        EXPECT_EQ(parsed.errorCode, ERR_NONE);
        // The result is a const reference, and the access switch used below changes the head, so a
        // copy is taken.
        cHead read = parsed.head;
        EXPECT_TRUE(read == original) << original.getSerialNumber();
        EXPECT_TRUE(SameBits(read.getKn(ABSOLUTE), original.getKn(ABSOLUTE)));
        EXPECT_TRUE(SameBits(read.getLambda(), original.getLambda()));
        EXPECT_TRUE(SameBits(read.getPistonMassDensity(), original.getPistonMassDensity()));
        // Each table has 10 slopes and 10 intercepts but 11 segment points, so this loop stops at
        // 10 and does not look at the points. The text comparison at the end covers them.
        for (const PType type : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
            for (unsigned s = 0; s < 10; ++s)
            {
                original.AllowNonNativeLinearity(true);
                // Intercepts are compared in the normal tables and slopes in the factory tables,
                // so a mix-up between the two sets does not pass unseen where their values differ,
                // as slope 3 of the absolute factory table does in the full record.
                const double want = original.getLinearity(type).getIntercept(s);
                read.AllowNonNativeLinearity(true);
                EXPECT_TRUE(SameBits(read.getLinearity(type).getIntercept(s), want));
                EXPECT_TRUE(SameBits(read.getFactoryLinearity(type).getSlope(s),
                                     original.getFactoryLinearity(type).getSlope(s)));
            }
        // Writing the record again must give the same text, which also covers the fields not
        // compared one by one above.
        EXPECT_EQ(cHeadMgr::GetHeadData(read), cHeadMgr::GetHeadData(original));
    }
}

struct sReaderCase
{
    const char* name;
    std::function<std::string(const std::string& body)> make; // a stored text from the good body
    bool valid;
    // The checks run in stages: a text with a bad checksum gives ERR_FILE_CHECK, even the empty
    // one that has no version either. A wrong version comes next, and content that cannot be
    // loaded gives ERR_FILE_CORRUPT.
    eErrorCode code;
};

// Changes the first occurrence and nothing after it, so callers pass a key with its colon or a
// whole line. If the text is absent the result is a short marker instead of the file, which cannot
// load; a case that expects success then fails visibly.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at == std::string::npos)
        return "<" + from + " not found>";
    return text.replace(at, from.size(), to);
}

// Removes each line with exactly this key. The colon is part of the comparison, so dropping
// GAUGE_LSLP1 would leave GAUGE_LSLP10 in place. The checksum is not adjusted, so callers sign the
// result.
std::string DropLine(const std::string& body, const std::string& key)
{
    std::string out;
    for (const std::string& line : Lines(body))
        if (line.compare(0, key.size() + 1, key + ":") != 0)
            out += line + "\n";
    return out;
}

// Rebuilds the line as it stands in the body, so Replace() can find it. For an absent key the line
// would read "<missing>", which Replace() does not find either.
std::string LineOf(const std::string& body, const std::string& key)
{
    return key + ":" + Value(body, key) + "\n";
}

TEST_F(HeadDataFile, ReaderTable)
{
    // Cases that aim at the content sign the text after damaging it; otherwise the checksum would
    // refuse it first and hide the check under test. Cases that aim at the checksum damage the
    // text after signing, or do not sign it.
    const std::vector<sReaderCase> cases = {
        {"as written", [](const std::string& b) { return Signed(b); }, true, ERR_NONE},
        {"one changed byte",
         [](const std::string& b) {
             std::string s = Signed(b);
             // Four characters of key and colon plus two more reach the first digit behind the
             // point. Its lowest bit turns 9 into 8, so the line is still a proper number and just
             // the checksum can tell.
             s[s.find("KNA:") + 6] ^= 1;
             return s;
         },
         false, ERR_FILE_CHECK},
        {"a letter's case changed above the checksum",
         [](const std::string& b) { return Replace(Signed(b), "MODEL:KLT", "MODEL:kLT"); }, false, ERR_FILE_CHECK},
        {"no final LF",
         [](const std::string& b) {
             std::string s = Signed(b);
             // Removes the line end behind the checksum. The body and the checksum digits are
             // untouched, yet the text is refused.
             s.pop_back();
             return s;
         },
         false, ERR_FILE_CHECK},
        {"no checksum line", [](const std::string& b) { return b; }, false, ERR_FILE_CHECK},
        {"checksum in capitals",
         [](const std::string& b) {
             // The hex letters of the checksum may be in either case, while a change of case in
             // the body, as in the case above, counts as damage.
             std::string sum = Md5Lower(b);
             for (char& c : sum)
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return b + sum + "\n";
         },
         true, ERR_NONE},
        {"version 1,0", [](const std::string& b) { return Signed(Replace(b, "FILE_VERSION: 1.0", "FILE_VERSION:1,0")); },
         true, ERR_NONE},
        {"version 1.5", [](const std::string& b) { return Signed(Replace(b, "FILE_VERSION: 1.0", "FILE_VERSION: 1.5")); },
         false, ERR_HDF_VERSION_UNRECOGNIZED},
        {"version 2.0", [](const std::string& b) { return Signed(Replace(b, "FILE_VERSION: 1.0", "FILE_VERSION:2.0")); },
         false, ERR_HDF_VERSION_UNRECOGNIZED},
        {"version key in lower case",
         [](const std::string& b) { return Signed(Replace(b, "FILE_VERSION: 1.0", "file_version: 1.0")); }, false,
         ERR_HDF_VERSION_UNRECOGNIZED},
        {"short gauge set", [](const std::string& b) { return Signed(DropLine(b, "GAUGE_LSLP5")); }, false,
         ERR_FILE_CORRUPT},
        {"short absolute factory set", [](const std::string& b) { return Signed(DropLine(b, "ABSOLUTE_FLINT10")); },
         false, ERR_FILE_CORRUPT},
        {"missing header line", [](const std::string& b) { return Signed(DropLine(b, "LAMBDA")); }, false,
         ERR_FILE_CORRUPT},
        {"missing header line hidden by a duplicate",
         [](const std::string& b) { return Signed(Replace(b, LineOf(b, "LAMBDA"), LineOf(b, "DENSITY"))); }, false,
         ERR_FILE_CORRUPT},
        {"missing gauge point hidden by a duplicate",
         [](const std::string& b) { return Signed(Replace(b, LineOf(b, "GAUGE_LSEG11"), LineOf(b, "GAUGE_LSEG10"))); },
         false, ERR_FILE_CORRUPT},
        {"linearity line before RANGE",
         [](const std::string& b) {
             const std::string line = LineOf(b, "GAUGE_LSEG1");
             // Takes the line out and puts it back ahead of NAME. No line is missing or changed;
             // the order alone gets the file refused, because the value comes before the range.
             return Signed(Replace(Replace(b, line, ""), "NAME:", line + "NAME:"));
         },
         false, ERR_FILE_CORRUPT},
        {"MODEL after the linearity lines",
         [](const std::string& b) {
             const std::string line = LineOf(b, "MODEL");
             // MODEL becomes the last line of the body, behind the tables. The file is complete
             // but still refused, so a tool that sorts or rearranges lines would make it
             // unreadable.
             return Signed(Replace(b, line, "") + line);
         },
         false, ERR_FILE_CORRUPT},
        {"range out of limits", [](const std::string& b) { return Signed(Replace(b, "RANGE:1.0", "RANGE:9.0E+05X")); },
         false, ERR_FILE_CORRUPT},
        {"unknown model", [](const std::string& b) { return Signed(Replace(b, "MODEL:KLT2600G", "MODEL:999")); }, false,
         ERR_FILE_CORRUPT},
        {"serial number too long", [](const std::string& b) { return Signed(Replace(b, "HSN:AB12", "HSN:AB12CD34E")); },
         false, ERR_FILE_CORRUPT},
        {"piston-cylinder serial number too long",
         [](const std::string& b) { return Signed(Replace(b, "PCSN:", "PCSN:123456789")); }, true, ERR_NONE},
        {"bidirectional linearity missing",
         [](const std::string& b) {
             std::string out;
             // Drops both bidirectional tables, normal and factory, but keeps the uncertainty,
             // certificate and date lines of that type. Unlike a gap in the gauge or absolute
             // tables, this is accepted.
             for (const std::string& line : Lines(b))
                 if (line.compare(0, 15, "BIDIRECTIONAL_L") != 0 && line.compare(0, 16, "BIDIRECTIONAL_FL") != 0)
                     out += line + "\n";
             return Signed(out);
         },
         true, ERR_NONE},
        {"GAUGE_LSEG12 counts nothing", [](const std::string& b) { return Signed(Replace(b, "GAUGE_LSEG11:", "GAUGE_LSEG12:")); },
         false, ERR_FILE_CORRUPT},
        {"GAUGE_LSLP11 counts nothing", [](const std::string& b) { return Signed(Replace(b, "GAUGE_LSLP10:", "GAUGE_LSLP11:")); },
         false, ERR_FILE_CORRUPT},
        {"keys matched by containment", [](const std::string& b) { return Signed(Replace(b, "NAME:", "XNAME:")); }, true,
         ERR_NONE},
        {"unknown keys ignored", [](const std::string& b) { return Signed(b + "COMMENT:ANYTHING\nNO COLON\n"); }, true,
         ERR_NONE},
        {"empty text", [](const std::string&) { return std::string(); }, false, ERR_FILE_CHECK},
    };
    for (const sReaderCase& c : cases)
    {
        cHead head = DefaultHead();
        const std::string body = cHeadMgr::GetHeadData(head);
        // The record is built and written anew for each case, so damage from one case cannot carry
        // over. The false marks the text as a file and not as the content of a smart head.
        const cHeadMgr::stParseHead& parsed = heads.parseHeadDataFile(c.make(body), false, c.name);
        EXPECT_EQ(parsed.isValid, c.valid) << c.name;
        EXPECT_EQ(parsed.errorCode, c.code) << c.name;
    }
}

TEST_F(HeadDataFile, AHeadThatCannotMeasureIsRefused)
{
    // A Kn that is no number above 0, or a slope or intercept that is no finite number, in any
    // table: the file is refused, not loaded with warning 129 only.
    const struct
    {
        const char* key;
        // Put into the file as it stands. 1E400 is beyond the largest double, about 1.8E308, and
        // so reads as infinity, while 1E300 is still finite and is accepted.
        const char* value;
        bool valid;
    } cases[] = {
        {"KNA", "0.00000000000000000E+00", false},
        {"KNG", "-1.00000000000000000E-01", false},
        {"KNA", "NAN", false},
        {"KNG", "ABC", false},
        {"KNA", "1E400", false},
        {"KNG", "1.00000000000000000E-03", true},
        {"GAUGE_LSLP3", "NAN", false},
        {"GAUGE_LINT1", "ABC", false},
        {"ABSOLUTE_FLSLP10", "-INF", false},
        {"BIDIRECTIONAL_LINT2", "1E400", false},
        {"BIDIRECTIONAL_FLSLP1", "NAN", false},
        {"GAUGE_LSEG2", "ABC", false},
        // Finite but implausible: loaded, with its warning.
        {"GAUGE_LSLP3", "2.00000000000000000E+00", true},
        {"BIDIRECTIONAL_LINT2", "1E300", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + ":" + c.value);
        cHead head = DefaultHead();
        const std::string body = cHeadMgr::GetHeadData(head);
        // The whole line is exchanged and the text signed afterwards, so the checksum is right and
        // the value itself must cause the refusal.
        const std::string text = Signed(Replace(body, LineOf(body, c.key), std::string(c.key) + ":" + c.value + "\n"));
        const cHeadMgr::stParseHead& parsed = heads.parseHeadDataFile(text, false, "case");
        EXPECT_EQ(parsed.isValid, c.valid);
        EXPECT_EQ(parsed.errorCode, c.valid ? ERR_NONE : ERR_FILE_CORRUPT);
        // A file that loads can still leave a warning in the queue, so it is emptied before the
        // next case.
        cError::Clear();
    }
}

TEST_F(HeadDataFile, CrLfLinesGiveTheSameValues)
{
    cHead original = FullHead();
    const std::string body = cHeadMgr::GetHeadData(original);
    std::string crlf;
    for (const std::string& line : Lines(body))
        crlf += line + "\r\n";
    // The checksum is made over the text with CR LF, so this tests the line ends and not a damaged
    // file.
    const cHeadMgr::stParseHead& parsed = heads.parseHeadDataFile(Signed(crlf), false, "crlf");
    ASSERT_TRUE(parsed.isValid);
    cHead read = parsed.head;
    EXPECT_TRUE(read == original);
    // Text values are checked by themselves because a CR that was not removed would stay at their
    // end, whereas reading a number stops before it.
    EXPECT_EQ(read.getName(), "LAB HEAD 2");
    EXPECT_EQ(read.getCertificate(ABSOLUTE), "CERT-42");
}

TEST_F(HeadDataFile, CutoffAndUncertaintyKeysSetTheirOwnValue)
{
    cHead original = DefaultHead();
    // Both values differ from the defaults of 50.0 and 0.10. Since keys match by containment and
    // GAUGE_UNC_CUTOFF contains GAUGE_UNC, a wrong match would write 0.75 over the 33.0.
    original.setNominalUncertainty(GAUGE, 33.0);
    original.getUncertainty(GAUGE).setUncertaintyCutoff(0.75);
    const cHeadMgr::stParseHead& parsed =
        heads.parseHeadDataFile(Signed(cHeadMgr::GetHeadData(original)), false, "unc");
    ASSERT_TRUE(parsed.isValid);
    cHead read = parsed.head;
    EXPECT_EQ(read.getNominalUncertainty(GAUGE, false), 33.0);
    EXPECT_EQ(read.getUncertainty(GAUGE).getUncertaintyCutoff(), 0.75);
}

TEST_F(HeadDataFile, ImplausibleTablePushes129AndIsNotRefused)
{
    cHead original = DefaultHead();
    // Exchanges the leading digits and leaves the zeros behind them, so the slope reads as 2: a
    // finite number, but far from the usual 1.
    const std::string body = Replace(cHeadMgr::GetHeadData(original), "GAUGE_LSLP1:1.0", "GAUGE_LSLP1:2.0");
    // Read as a smart head this time, which the loaded record must remember.
    const cHeadMgr::stParseHead& parsed = heads.parseHeadDataFile(Signed(body), true, "");
    EXPECT_TRUE(parsed.isValid);
    EXPECT_TRUE(parsed.head.isSmartHead());
    std::vector<eErrorCode> codes;
    cError reader;
    while (cError::size() > 0)
        codes.push_back(reader.Pop());
    // The comparison is with the whole queue, so a second copy of the warning, or another error
    // beside it, fails the test.
    EXPECT_EQ(codes, std::vector<eErrorCode>{ERR_HEAD_LINEARITY_TOLERANCE});
}

// Gives the same form as the writer, with 17 digits behind the point. That makes 18 significant
// digits, and 17 are enough to bring back a double bit for bit, so a value can be compared as text
// after a round trip.
std::string Sci(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17E", value);
    return text;
}

// The lines in which two texts differ, as "was -> is".
std::vector<std::string> ChangedLines(const std::string& was, const std::string& is)
{
    // Lines are paired by position, not by key. A line added or lost in the middle therefore
    // shifts the rest and reports many differences, while a changed value reports one.
    const std::vector<std::string> a = Lines(was);
    const std::vector<std::string> b = Lines(is);
    std::vector<std::string> changed;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    {
        const std::string left = i < a.size() ? a[i] : "<none>";
        const std::string right = i < b.size() ? b[i] : "<none>";
        if (left != right)
            changed.push_back(left + " -> " + right);
    }
    return changed;
}

TEST_F(HeadDataFile, EachKeyReadsIntoItsOwnValue)
{
    // A value that differs from the record's on one line comes back on that line and changes no
    // other: a key read into the wrong type, set or field shows as two changed lines.
    const std::pair<const char*, std::string> cases[] = {
        {"NAME", "BENCH 3"},
        {"HSN", "Q7"},
        {"PCSN", "P-5"},
        {"BASESN", "B42"},
        {"MOTOR", "BRUSHED"},
        {"MLIMIT", "77"},
        {"MSPEED", "12"},
        {"RANGE", Sci(1.5)},
        {"KNA", Sci(0.0999)},
        {"KNG", Sci(0.1001)},
        {"LAMBDA", Sci(2e-7)},
        {"TC", Sci(1e-5)},
        {"DENSITY", Sci(7800.0)},
        {"GAUGE_UNC", "31.0"},
        {"ABSOLUTE_UNC", "32.0"},
        {"BIDIRECTIONAL_UNC", "33.0"},
        {"GAUGE_UNC_CUTOFF", "0.31"},
        {"ABSOLUTE_UNC_CUTOFF", "0.32"},
        {"BIDIRECTIONAL_UNC_CUTOFF", "0.33"},
        {"GAUGE_CERT", "CG"},
        {"ABSOLUTE_CERT", "CA"},
        {"BIDIRECTIONAL_CERT", "CB"},
        {"GAUGE_DOC", "01/31/2020"},
        {"ABSOLUTE_DOC", "02/28/2021"},
        {"BIDIRECTIONAL_DOC", "03/30/2022"},
        {"GAUGE_LSEG2", Sci(0.12)},
        {"GAUGE_LSLP3", Sci(1.001)},
        {"GAUGE_LINT4", Sci(0.001)},
        {"GAUGE_FLSEG11", Sci(0.99)},
        {"GAUGE_FLSLP10", Sci(1.002)},
        {"GAUGE_FLINT1", Sci(-0.002)},
        {"ABSOLUTE_LSEG1", Sci(0.01)},
        {"ABSOLUTE_LSLP1", Sci(1.003)},
        {"ABSOLUTE_LINT10", Sci(0.003)},
        {"ABSOLUTE_FLSEG5", Sci(0.41)},
        {"ABSOLUTE_FLSLP5", Sci(1.004)},
        {"ABSOLUTE_FLINT5", Sci(0.004)},
        {"BIDIRECTIONAL_LSEG6", Sci(0.51)},
        {"BIDIRECTIONAL_LSLP6", Sci(1.005)},
        {"BIDIRECTIONAL_LINT6", Sci(0.005)},
        {"BIDIRECTIONAL_FLSEG7", Sci(0.61)},
        {"BIDIRECTIONAL_FLSLP7", Sci(1.006)},
        {"BIDIRECTIONAL_FLINT7", Sci(0.006)},
    };
    cHead head = DefaultHead();
    const std::string body = cHeadMgr::GetHeadData(head);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.first) + ":" + c.second);
        const std::string changed = Replace(body, LineOf(body, c.first), std::string(c.first) + ":" + c.second + "\n");
        // Guards the case itself: no difference would mean that the new value equals the default
        // and proves nothing, or that two places were hit.
        ASSERT_EQ(ChangedLines(body, changed).size(), 1u);
        const cHeadMgr::stParseHead& parsed = heads.parseHeadDataFile(Signed(changed), false, "key");
        EXPECT_TRUE(parsed.isValid);
        cHead read = parsed.head;
        // Compares the altered input with what is written after reading it. If GAUGE_LSEG2 were
        // read into the absolute table, the gauge line would fall back to its default and the
        // absolute line would show 0.12: two differences where none is allowed.
        EXPECT_EQ(ChangedLines(changed, cHeadMgr::GetHeadData(read)), std::vector<std::string>());
        cError::Clear();
    }
}

TEST_F(HeadDataFile, AKeyHoldingTwoKeywordsGoesToTheFirstInMatchingOrder)
{
    // Keys match by containment, tried in a fixed order that is not the written one (DENSITY
    // before TC, every UNC before the cutoffs, every CERT before the DOCs).
    const struct
    {
        // Added behind a complete body, so the record is already loaded and this line overwrites
        // one value in it.
        const char* line;
        // The one line that may differ afterwards. TC_DENSITY contains both TC and DENSITY;
        // DENSITY changes and TC does not, which shows which is tried first and that matching
        // stops there.
        const char* changed;
    } cases[] = {
        {"TCNAME:BENCH", "NAME: -> NAME:BENCH"},
        {"TC_DENSITY:7.8E+03", "DENSITY:7.92000000000000000E+03 -> DENSITY:7.80000000000000000E+03"},
        {"MSPEED_GAUGE_UNC:31.0", "GAUGE_UNC:50.0 -> GAUGE_UNC:31.0"},
        {"BIDIRECTIONAL_UNC_GAUGE_UNC_CUTOFF:40.0", "BIDIRECTIONAL_UNC:50.0 -> BIDIRECTIONAL_UNC:40.0"},
        {"ABSOLUTE_UNC_CUTOFF_GAUGE_CERT:0.5", "ABSOLUTE_UNC_CUTOFF:0.10 -> ABSOLUTE_UNC_CUTOFF:0.50"},
        {"GAUGE_DOC_ABSOLUTE_CERT:CA", "ABSOLUTE_CERT: -> ABSOLUTE_CERT:CA"},
        {"MSPEED_MLIMIT:77", "MLIMIT:325 -> MLIMIT:77"},
    };
    cHead head = DefaultHead();
    const std::string body = cHeadMgr::GetHeadData(head);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        const cHeadMgr::stParseHead& parsed = heads.parseHeadDataFile(Signed(body + c.line + "\n"), false, "order");
        EXPECT_TRUE(parsed.isValid);
        cHead read = parsed.head;
        EXPECT_EQ(ChangedLines(body, cHeadMgr::GetHeadData(read)), std::vector<std::string>{c.changed});
        cError::Clear();
    }
}

// What the reader logs to stdout for one text.
std::vector<std::string> Logged(cHeadMgr& heads, const std::string& text, bool smartHead,
                                const cHeadMgr::stParseHead*& parsed)
{
    // The capture spans the one call and ends before the caller checks anything, so messages from
    // the test framework do not mix with the log.
    testing::internal::CaptureStdout();
    // Hands back the address of the result the reader returned by reference, so the caller can
    // check the outcome together with the log.
    parsed = &heads.parseHeadDataFile(text, smartHead, "case");
    return Lines(testing::internal::GetCapturedStdout());
}

TEST_F(HeadDataFile, EachRefusalNamesItsLineInTheLog)
{
    // The first line logged names what was refused with its raw value; a refused file ends with
    // what was reset and taken. A value that waits for others is tried, and logged, again after
    // every later line.
    const char* const fewer = "HDF SN:AB12 saved while loading ow:0 p:28 lp:29 nf:0\r";
    // MODEL and KNU take more down with them than other header values: p drops to 25 instead of
    // 28. The closing \r belongs to the logged line and stays when the text is split at LF.
    const char* const unranged = "HDF SN:AB12 saved while loading ow:1 p:25 lp:29 nf:0\r";
    struct sCase
    {
        std::string key;
        std::string value;
        bool valid;
        std::string first;
        // The number of lines logged in total. A plain refusal gives 2, its own line and the
        // closing one; a bad value that does not stop the load gives 1. Retries add up: KNA gives
        // 204 and KNG 203, one later line less to be tried after.
        size_t count;
        std::string last;
    };
    // Not const, because 36 more cases are appended below: nine keys with four values each.
    std::vector<sCase> cases = {
        {"MODEL", "999", false, "Failed loading : MODEL with data: 999", 6, unranged},
        {"HSN", "AB-1", false, "Failed loading : HSN with data: AB-1", 2,
         "HDF SN: saved while loading ow:0 p:28 lp:29 nf:0\r"},
        {"PCSN", "123456789", true, "Failed loading : PCSN with data: 123456789", 1,
         "Failed loading : PCSN with data: 123456789"},
        {"BASESN", "B@1", false, "Failed loading : BASESN with data: B@1", 2, fewer},
        {"KNU", "KPA", false, "Failed loading : KNU with data: KPA", 6, unranged},
        {"RANGE", "9.0E+05", false, "Failed loading : SetRange with data: BAR", 209,
         "HDF SN:AB12 saved while loading ow:1 p:26 lp:29 nf:0\r"},
        {"KNA", "NAN", false, "Failed loading : KnAbs with data: NAN", 204, fewer},
        {"KNG", "0", false, "Failed loading : KnGauge with data: 0", 203, fewer},
        {"LAMBDA", "1.5", false, "Failed loading : LAMBDA with data: 1.5", 2, fewer},
        {"TC", "-1E-6", false, "Failed loading : TC with data: -1E-6", 2, fewer},
        {"DENSITY", "-1", false, "Failed loading : DENSITY with data: -1", 2, fewer},
        {"GAUGE_UNC", "-1", false, "Failed loading : GAUGE_UNC with data: -1", 2, fewer},
        {"ABSOLUTE_UNC", "1E9", false, "Failed loading : ABSOLUTE_UNC with data: 1E9", 2, fewer},
        {"BIDIRECTIONAL_UNC", "NAN", false, "Failed loading : BIDIRECTIONAL_UNC with data: NAN", 2, fewer},
        {"GAUGE_UNC_CUTOFF", "1.5", false, "Failed loading : GAUGE_UNC_CUTOFF with data: 1.5", 2, fewer},
        {"ABSOLUTE_UNC_CUTOFF", "-0.1", false, "Failed loading : ABSOLUTE_UNC_CUTOFF with data: -0.1", 2, fewer},
        {"BIDIRECTIONAL_UNC_CUTOFF", "NAN", false, "Failed loading : BIDIRECTIONAL_UNC_CUTOFF with data: NAN", 2,
         fewer},
        {"GAUGE_CERT", "A@B", false, "Failed loading : GAUGE_CERT with data: A@B", 2, fewer},
        {"ABSOLUTE_CERT", "12345678901234567", false, "Failed loading : ABSOLUTE_CERT with data: 12345678901234567", 2,
         fewer},
        {"BIDIRECTIONAL_CERT", "X@", false, "Failed loading : BIDIRECTIONAL_CERT with data: X@", 2, fewer},
        {"GAUGE_DOC", "NOT A DATE", false, "Failed loading : GAUGE_DOC with data: NOT A DATE", 2, fewer},
        {"ABSOLUTE_DOC", "13/45/2020", false, "Failed loading : ABSOLUTE_DOC with data: 13/45/2020", 2, fewer},
        {"BIDIRECTIONAL_DOC", "2020", false, "Failed loading : BIDIRECTIONAL_DOC with data: 2020", 2, fewer},
        {"MOTOR", "STEPPER", false, "Failed loading : MOTOR with data: STEPPER", 2, fewer},
        {"MLIMIT", "9", false, "Failed loading : MLIMIT with data: 9", 2, fewer},
        {"MLIMIT", "501", false, "Failed loading : MLIMIT with data: 501", 2, fewer},
        {"MSPEED", "101", false, "Failed loading : MSPEED with data: 101", 2, fewer},
        {"GAUGE_LSEG5", "1.0E+09", false, "Failed loading : GAUGE_LSEG5 with data: 1.0E+09", 3,
         "HDF SN:AB12 saved while loading ow:1 p:29 lp:29 nf:0\r"},
        {"GAUGE_LSLP2", "NAN", false, "Failed loading : GAUGE_LSLP2 with data: NAN", 3,
         "HDF SN:AB12 saved while loading ow:1 p:29 lp:29 nf:1\r"},
        {"ABSOLUTE_FLINT3", "", false, "Failed loading : ABSOLUTE_FLINT3 with data: ", 3,
         "HDF SN:AB12 saved while loading ow:1 p:29 lp:29 nf:1\r"},
        {"BIDIRECTIONAL_LSEG4", "ABC", true, "Failed loading : BIDIRECTIONAL_LSEG4 with data: ABC", 1,
         "Failed loading : BIDIRECTIONAL_LSEG4 with data: ABC"},
        {"BIDIRECTIONAL_FLINT9", "INF", false, "Failed loading : BIDIRECTIONAL_FLINT9 with data: INF", 2,
         "HDF SN:AB12 saved while loading ow:0 p:29 lp:29 nf:1\r"},
    };
    // A header number that is no finite number is refused as a bad Kn or linearity value is,
    // even where 0, what it would read as, lies within the limits.
    for (const char* key : {"LAMBDA", "TC", "DENSITY", "GAUGE_UNC", "ABSOLUTE_UNC", "BIDIRECTIONAL_UNC",
                            "GAUGE_UNC_CUTOFF", "ABSOLUTE_UNC_CUTOFF", "BIDIRECTIONAL_UNC_CUTOFF"})
        for (const char* value : {"NAN", "ABC", "", "INF"})
            cases.push_back(
                {key, value, false, std::string("Failed loading : ") + key + " with data: " + value, 2, fewer});
    cHead head = DefaultHead();
    const std::string body = cHeadMgr::GetHeadData(head);
    const cHeadMgr::stParseHead* parsed = nullptr;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key + ":" + c.value);
        // An empty value leaves the key and colon in place, so this tests a blank value and not a
        // missing line.
        const std::string text = Signed(Replace(body, LineOf(body, c.key), c.key + ":" + c.value + "\n"));
        const std::vector<std::string> logged = Logged(heads, text, false, parsed);
        EXPECT_EQ(parsed->isValid, c.valid);
        EXPECT_EQ(parsed->errorCode, c.valid ? ERR_NONE : ERR_FILE_CORRUPT);
        // Stops the test here if nothing was logged, since front() and back() on an empty vector
        // are undefined.
        ASSERT_FALSE(logged.empty());
        EXPECT_EQ(logged.front(), c.first);
        EXPECT_EQ(logged.size(), c.count);
        EXPECT_EQ(logged.back(), c.last);
        cError::Clear();
    }

    // A set short of lines is named and reset, in the order of the sets.
    const std::vector<std::string> shortSets =
        Logged(heads, Signed(DropLine(DropLine(body, "ABSOLUTE_LINT2"), "GAUGE_FLSEG3")), false, parsed);
    // A complete set has 31 lines: 11 points, 10 slopes and 10 intercepts. One line is missing
    // from each of two sets, so 30 are found. The gauge factory set is named first although the
    // absolute line was dropped first.
    EXPECT_EQ(shortSets, (std::vector<std::string>{"GAUGE FACTORY file error desired:31 found:30",
                                                   "ABSOLUTE file error desired:31 found:30",
                                                   "HDF SN:AB12 saved while loading ow:1 p:29 lp:29 nf:0\r"}));

    // Checksum and version refusals name the file, or the smart head.
    std::string damaged = Signed(body);
    // Turns the A of the serial number into @ without signing again. The log holds a single line,
    // so the reader stops at the checksum and never gets to complain about the serial number.
    damaged[damaged.find("HSN:") + 4] ^= 1;
    EXPECT_EQ(Logged(heads, damaged, false, parsed), std::vector<std::string>{"HDF:case MD5 invalid"});
    EXPECT_EQ(Logged(heads, damaged, true, parsed), std::vector<std::string>{"HDF:SmartHead MD5 invalid"});
    // Signed after the change, so the checksum passes and the version is what stops the reader.
    const std::string version = Signed(Replace(body, "FILE_VERSION: 1.0", "FILE_VERSION: 2.0"));
    EXPECT_EQ(Logged(heads, version, false, parsed), std::vector<std::string>{"HDF:case File version invalid"});
}

TEST_F(HeadDataFile, VersionCheck)
{
    // The version line must come first, start without a blank and end with a line feed. A blank
    // behind the colon is optional, and the separator may be a point or a comma but not a hyphen.
    const std::pair<const char*, bool> cases[] = {
        {"FILE_VERSION: 1.0\n", true}, {"FILE_VERSION:1.0\n", true},  {"FILE_VERSION:1,0\n", true},
        {"FILE_VERSION:1.1\n", false}, {"FILE_VERSION:1-0\n", false}, {"FILE_VERSION:2.0\n", false},
        {"FILE_VERSION:1.0", false},   {" FILE_VERSION:1.0\n", false}, {"NAME:X\nFILE_VERSION:1.0\n", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cHeadMgr::isHeadFileRecognizedVersion(c.first), c.second) << c.first;
}
} // namespace
