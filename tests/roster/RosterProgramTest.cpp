// The program run on a roster as a person runs it from a shell without a display: the
// results file, the refusals on standard error, the exit status and the worksheets' PDF; and
// the command lines and rosters it refuses as usage errors. A copy of the program runs
// beside the test tables, whose results are worked out by hand in tests/shell/TestTables.cpp.

#include "records/AssessmentStore.h"
#include "tests/report/support/SpecialFiles.h"
#include "tests/shell/TestTables.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

namespace {

struct Outcome {
  int status = -1;
  QStringList errorLines;
  QByteArray output;
};

// The text of each page of a PDF.
QStringList PdfPages(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(60000)) return {};
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

class RosterProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    WriteTestTables(*dir_);
    QFile::copy(QStringLiteral(CORVANE32_PATH), Path("corvane32"));
    QDir(dir_->path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(Path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  // A name in the test folder; an absolute path stays as it is.
  static QString Path(const QString& name) { return QDir(dir_->path()).filePath(name); }
  static QByteArray Read(const QString& name) {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
  }
  static bool Write(const QString& name, const QByteArray& bytes) {
    QFile file(Path(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  }

  // Starts the program in the test folder with no display and no platform named, and with a
  // umask that lets every user read what it creates, so that only the program decides that.
  // A data limit, when given, holds the program's heap and private mappings to that many MiB.
  // SIGINT and SIGTERM keep their default actions, whatever the test inherited (a shell's
  // background job ignores SIGINT).
  static std::unique_ptr<QProcess> StartProgram(const QStringList& arguments,
                                                const QString& program = Path("corvane32"),
                                                const QStringList& environmentSettings = {}, int dataLimitMiB = 0) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("runtime"));
    for (const QString& setting : environmentSettings)
      environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(dir_->path());
    process->setChildProcessModifier([dataLimitMiB] {
      ::umask(0);
      const rlimit data{rlim_t(dataLimitMiB) << 20, rlim_t(dataLimitMiB) << 20};
      if (dataLimitMiB > 0) ::setrlimit(RLIMIT_DATA, &data);
      ::signal(SIGINT, SIG_DFL);
      ::signal(SIGTERM, SIG_DFL);
    });
    process->start(program, arguments);
    return process;
  }

  // Runs the program as StartProgram starts it, to its end.
  static Outcome RunProgram(const QStringList& arguments, const QString& program = Path("corvane32"),
                            const QStringList& environmentSettings = {}, int dataLimitMiB = 0) {
    const std::unique_ptr<QProcess> process = StartProgram(arguments, program, environmentSettings, dataLimitMiB);
    if (!process->waitForFinished(120000)) {
      process->kill();
      process->waitForFinished();
      return {};
    }
    const QString errors = QString::fromUtf8(process->readAllStandardError());
    return {process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
            errors.split(u'\n', Qt::SkipEmptyParts), process->readAllStandardOutput()};
  }

  static inline QTemporaryDir* dir_ = nullptr;
};

// Columns in an order of their own, names in any case; a byte-order mark; CR LF and LF
// lines; a blank line; a quoted value with a line break (in a column a man's row ignores);
// names with commas and quotes; a refused row of every kind; no line end at the end.
const QByteArray kRoster =
    "\xEF\xBB\xBF"
    "SEX,Name,rank,SSAN,Age,weight,Height,neck1,neck2,neck3,abdomen1,abdomen2,abdomen3,"
    "hips1,hips2,hips3,forearm1,forearm2,forearm3,wrist1,wrist2,wrist3\n"
    "Male,\"Doe, John \"\"Jack\"\"\",sgt,123-45-6789,20,200,70.00,15.00,15.00,15.00,35.00,35.00,35.00,,,,,,,,,\r\n"
    "\r\n"
    "m,\"ROE, RICHARD\",spc,234567890,30,140,70,15,15,15,36,36,36,\"not\r\nmeasured\",,,,,,,,\n"
    "F,\"O'SMITH, MARY\",CPT,345-67-8901,20,95,65.00,12,12,12,,,,40,40,40,10,10,10,6,6,6\n"
    "Male,BAD SSAN,PVT,12345678,20,200,70,15,15,15,35,35,35,,,,,,,,,\r\n"
    "Male,TOO YOUNG,PVT,123-45-6789,16,200,70,15,15,15,35,35,35,,,,,,,,,\r\n"
    "Male,NO WEIGHT,PVT,123-45-6789,20,000,70,15,15,15,35,35,35,,,,,,,,,\r\n"
    "Male,TOO SHORT,PVT,123-45-6789,20,200,50.00,15,15,15,35,35,35,,,,,,,,,\r\n"
    "X,NO SEX,PVT,123-45-6789,20,200,70,15,15,15,35,35,35,,,,,,,,,\r\n"
    "Male,NO NECK,PVT,123-45-6789,20,200,70,15,,15,35,35,35,,,,,,,,,\r\n"
    "Male,TWO POINTS,PVT,123-45-6789,20,200,70,15,15,15,35,35,35..5,,,,,,,,,\r\n"
    "Male,THIN,PVT,123-45-6789,20,200,70,15,15,15,18,18,18,,,,,,,,,\r\n"
    "Male,\"GREEN, AL\",PV2,,20,150,70,15,15,15,37,37,37,,,,,,,,,";
// Its header line without the byte-order mark; the header and the first soldier alone.
const QByteArray kHeader = kRoster.mid(3, kRoster.indexOf('\n') - 2);
const QByteArray kFirstSoldier = kRoster.left(kRoster.indexOf('\r'));
// A soldier within standards, in the columns of kHeader.
const QByteArray kRoeRow = "m,\"ROE, RICHARD\",spc,234567890,30,140,70,15,15,15,36,36,36,,,,,,,,,\n";

// The results file's first line but its end (and the method column of rosters that have one).
const QByteArray kResultsHeader =
    "\xEF\xBB\xBF"
    "line,name,rank,sex,status,max_weight,over_screening,avg_neck,avg_abdomen,avg_hips,avg_forearm,avg_wrist,"
    "abdomen_neck_factor,height_factor,weight_factor,hip_factor,forearm_factor,neck_factor,wrist_factor,body_fat,"
    "max_body_fat,verdict";
// The empty cells of a refused row after its status.
const QByteArray kRefusedResults = ",,,,,,,,,,,,,,,,,\r\n";

// The lines of a run but those of its progress, which rosters of 10 kB or more show.
QStringList WithoutProgress(const QStringList& errorLines) {
  static const QRegularExpression progress(QStringLiteral("^corvane32: [^ ]*: [0-9]+% \\("));
  QStringList lines = errorLines;
  lines.removeIf([](const QString& line) { return progress.match(line).hasMatch(); });
  return lines;
}

// The PDF has a page for each list of texts, and each page holds its list's texts. Returns
// the pages' texts.
QStringList ExpectPagesHold(const QString& pdf, const std::vector<QStringList>& expected) {
  const QStringList pages = PdfPages(pdf);
  EXPECT_EQ(pages.size(), qsizetype(expected.size())) << pdf.toStdString();
  for (std::size_t page = 0; page < expected.size() && page < std::size_t(pages.size()); ++page)
    for (const QString& text : expected[page])
      EXPECT_TRUE(pages[qsizetype(page)].contains(text)) << "page " << page + 1 << " lacks " << text.toStdString();
  return pages;
}

}  // namespace

TEST_F(RosterProgram, WritesResultsAndWorksheetsAndReportsEveryRefusal) {
  ASSERT_TRUE(Write("roster.csv", kRoster));
  ASSERT_TRUE(Write("results.csv", "an older results file"));
  const Outcome run = RunProgram({"--roster", "roster.csv", "--pdf", "worksheets.pdf", "--results", "results.csv"});

  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errorLines,
            (QStringList{
                "roster.csv:7: ssan: Invalid input value. (nine digits such as 123-45-6789; the spreadsheet may have "
                "dropped a leading zero)",
                "roster.csv:8: age: Age is outside this application's range!",
                "roster.csv:9: weight: Weight is a required Field!",
                "roster.csv:10: height: Height is outside this application's range!",
                "roster.csv:11: sex: Invalid input value. (male or female (m or f))",
                "roster.csv:12: neck2: This is a required Field!",
                "roster.csv:13: abdomen3: Invalid input value. (a number of inches such as 34.25)",
                "roster.csv:14: abdomen: Abdomen minus neck 3.00 is outside the table's range of 5.00 to 40.75 inches.",
            }));
  // The byte-order mark leads, for spreadsheets that guess the encoding.
  EXPECT_EQ(Read("results.csv").toStdString(),
            (kResultsHeader + "\r\n"
                              // 26.004 shows as 26.00, and is over the maximum of 26.
                              "2,\"DOE, JOHN \"\"JACK\"\"\",SGT,Male,ok,150,yes,15.00,35.00,,,,46.00,20.00,,,,,,"
                              "26.00,26.00,not within\r\n"
                              "4,\"ROE, RICHARD\",SPC,Male,ok,150,no,15.00,36.00,,,,46.00,20.00,,,,,,26.00,26.00,within\r\n"
                              "6,\"O'SMITH, MARY\",CPT,Female,ok,140,no,12.00,,40.00,10.00,6.00,,50.00,100.00,20.00,"
                              "10.00,10.00,20.00,30.00,30.00,within\r\n"
                              "7,BAD SSAN,PVT,Male,refused: Invalid input value. (nine digits such as 123-45-6789; the "
                              "spreadsheet may have dropped a leading zero)" +
             kRefusedResults + "8,TOO YOUNG,PVT,Male,refused: Age is outside this application's range!" +
             kRefusedResults + "9,NO WEIGHT,PVT,Male,refused: Weight is a required Field!" + kRefusedResults +
             "10,TOO SHORT,PVT,Male,refused: Height is outside this application's range!" + kRefusedResults +
             "11,NO SEX,PVT,X,refused: Invalid input value. (male or female (m or f))" + kRefusedResults +
             "12,NO NECK,PVT,Male,refused: This is a required Field!" + kRefusedResults +
             "13,TWO POINTS,PVT,Male,refused: Invalid input value. (a number of inches such as 34.25)" +
             kRefusedResults +
             "14,THIN,PVT,Male,refused: Abdomen minus neck 3.00 is outside the table's range of 5.00 to 40.75 "
             "inches." +
             kRefusedResults + "15,\"GREEN, AL\",PV2,Male,ok,150,no,15.00,37.00,,,,16.50,20.00,,,,,,-3.50,26.00,within\r\n")
                .toStdString());

  // Without a PDF no worksheet is made; the results are the same.
  EXPECT_EQ(RunProgram({"--roster", "roster.csv", "--results", "alone.csv"}).status, 1);
  EXPECT_EQ(Read("alone.csv"), Read("results.csv"));

  // One page per accepted row, in roster order, each the worksheet of its soldier.
  const QStringList pages = ExpectPagesHold(
      Path("worksheets.pdf"),
      {{"DA Form 5500-ER", "DOE, JOHN \"JACK\"", "123-45-6789", "SGT", "200 lbs.", "150 lbs.", "46.00", "26.00"},
       {"DA Form 5500-ER", "ROE, RICHARD", "234-56-7890", "SPC", "36.00", "21.00"},
       {"DA Form 5501-ER", "O'SMITH, MARY", "345-67-8901", "CPT", "65.00", "100.00", "120.00", "30.00"},
       {"DA Form 5500-ER", "GREEN, AL", "PV2", "37.00", "16.50", "-3.50"}});
  EXPECT_FALSE(pages.value(3).contains(QStringLiteral("123-45-6789")));  // a blank SSAN prints blank
}

// Command lines, rosters and outputs the program cannot use end the run with status 2 and
// one line saying why (and, for an option, where to read about them), before any output is
// touched: nothing written, no temporary file left. (Headers refused by their names:
// tests/roster/RosterFileTest.)
TEST_F(RosterProgram, RefusesCommandLinesRostersAndOutputsItCannotUseWithoutTouchingAnything) {
  ASSERT_TRUE(Write("header.csv", "name,rank,waist1\n"));
  ASSERT_TRUE(Write("binary.csv", QByteArray("name,rank\nDOE\0,SGT\n", 19)));
  ASSERT_TRUE(Write("kept.csv", "an earlier run's results"));
  ASSERT_TRUE(Write("unit.csv", kFirstSoldier));
  ASSERT_TRUE(QFile::link(Path("unit.csv"), Path("unit-link.csv")));
  // Opening a pipe for reading waits for a writer: a roster that is one must not.
  ASSERT_FALSE(MakeFifo(*dir_, "pipe.csv").isEmpty());
  QDir(dir_->path()).mkdir(QStringLiteral("folder.csv"));
  const QString notAFile = QStringLiteral("not a regular file (a pipe, a device or a socket): a roster is read from a file");
  const QString help = QStringLiteral("Try 'corvane32 --help' for more information.");
  const QString absolute = Path("same.out");
  const struct {
    QStringList arguments;
    QStringList errors;
  } cases[] = {
      {{"--rooster", "roster.csv"}, {"corvane32: Unknown option 'rooster'.", help}},
      {{"--results", "kept.csv", "--roster"}, {"corvane32: Missing value after '--roster'.", help}},
      {{"--results", "kept.csv"}, {"corvane32: --results needs a roster (--roster ROSTER.csv).", help}},
      {{"--roster-template", "tape"}, {"corvane32: --roster-template takes one-site or multi-site, not \"tape\".", help}},
      {{"--roster", "absent.csv", "--results", "kept.csv"}, {"corvane32: absent.csv: No such file or directory"}},
      {{"--roster", "header.csv", "--results", "kept.csv"}, {"corvane32: header.csv:1: unknown column \"waist1\""}},
      {{"--roster", "pipe.csv", "--results", "kept.csv"}, {"corvane32: pipe.csv: " + notAFile}},
      {{"--roster", "/dev/zero", "--pdf", "new.pdf"}, {"corvane32: /dev/zero: " + notAFile}},
      {{"--roster", "folder.csv", "--results", "kept.csv"}, {"corvane32: folder.csv: a folder, not a roster file"}},
      {{"--roster", "binary.csv", "--pdf", "new.pdf", "--results", "kept.csv"},
       {"corvane32: binary.csv:2: not a text file: it holds a NUL byte"}},
      {{"--roster", "unit.csv", "--results", "no/such/folder/results.csv"},
       {"corvane32: no/such/folder/results.csv: No such file or directory"}},
      {{"--roster", "unit.csv", "--results", "unit.csv"}, {"corvane32: unit.csv: --results names the roster itself"}},
      {{"--roster", "unit.csv", "--results", "unit-link.csv"},
       {"corvane32: unit-link.csv: --results names the roster itself"}},
      {{"--roster", "unit-link.csv", "--pdf", "./unit.csv"}, {"corvane32: ./unit.csv: --pdf names the roster itself"}},
      {{"--roster", "unit.csv", "--pdf", "same.out", "--results", "same.out"},
       {"corvane32: same.out: --pdf and --results name the same file"}},
      {{"--roster", "unit.csv", "--pdf", "same.out", "--results", absolute},
       {"corvane32: same.out: --pdf and --results name the same file"}},
  };
  for (const auto& [arguments, errors] : cases) {
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    const Outcome run = RunProgram(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errorLines, errors);
    EXPECT_TRUE(run.output.isEmpty());
  }
  EXPECT_EQ(Read("kept.csv"), QByteArray("an earlier run's results"));
  EXPECT_EQ(Read("unit.csv"), kFirstSoldier);
  EXPECT_FALSE(QFile::exists(Path("new.pdf")));
  EXPECT_FALSE(QFile::exists(absolute));
  EXPECT_EQ(QDir(dir_->path()).entryList({"*.csv.*", "*.pdf.*", "same.out*"}, QDir::Files), QStringList());
}

TEST_F(RosterProgram, ATableThatCannotBeLoadedEndsTheRunWithoutABox) {
  ASSERT_TRUE(Write("one.csv", kFirstSoldier));
  // A missing file, and a Table.B-1 that lacks its row for 17 inches.
  for (const bool incomplete : {false, true}) {
    QTemporaryDir broken;
    WriteTestTables(broken, incomplete ? QString() : QStringLiteral("Table.B-8"));
    const QString b1 = broken.filePath(QStringLiteral("TABLES/Table.B-1"));
    if (incomplete) ASSERT_TRUE(Write(b1, Read(b1).replace("\r\n17 0 0 0 0\r\n", "\r\n")));
    const QString program = broken.filePath(QStringLiteral("corvane32"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE32_PATH), program));
    const Outcome run = RunProgram({"--roster", "one.csv", "--results", "one-results.csv"}, program);
    EXPECT_EQ(run.status, 217);
    EXPECT_EQ(run.errorLines,
              QStringList{incomplete ? "Runtime error 217 at " + ShownTablePath(broken, "Table.B-1") +
                                           ": no row for 17 inches (the table needs 5 to 40)"
                                     : "Runtime error 217 at " + ShownTablePath(broken, "Table.B-8") +
                                           ": file not found"});
    EXPECT_FALSE(QFile::exists(Path("one-results.csv")));
  }
}

TEST_F(RosterProgram, AssessesOneSiteRowsBesideMultiSiteRows) {
  // The method in any case, empty for multi-site; the neck not read for a one-site row; a
  // fourth taken when the three are 1.5 in apart (the 40.00 set aside), not read at all when
  // they are exactly 1 in apart, and missing when it is needed.
  ASSERT_TRUE(Write("mixed.csv",
                    "name,rank,ssan,sex,age,weight,height,Method,neck1,neck2,neck3,abdomen1,abdomen2,abdomen3,abdomen4,"
                    "hips1,hips2,hips3,forearm1,forearm2,forearm3,wrist1,wrist2,wrist3\n"
                    "DOE,PVT,123-45-6789,Male,20,200,70,,15,15,15,35,35,35,,,,,,,,,,\n"
                    "ONE MAN,PVT,123-45-6789,M,20,200,70,One-Site,not measured,,,38.5,40,38.5,38.5,,,,,,,,,\n"
                    "ONE WOMAN,PFC,345-67-8901,F,20,95,65,one-site,,,,30,30.5,31,n/a,,,,,,,,,\n"
                    "NO FOURTH,PFC,345-67-8901,Female,20,95,65,ONE-SITE,,,,30,32,30,,,,,,,,,,\n"
                    "ODD METHOD,PVT,123-45-6789,Male,20,200,70,tape,15,15,15,35,35,35,,,,,,,,,,\n"
                    "O'SMITH,CPT,345-67-8901,F,20,95,65,multi-site,12,12,12,,,,,40,40,40,10,10,10,6,6,6\n"));
  const Outcome run = RunProgram({"--roster", "mixed.csv", "--pdf", "mixed.pdf", "--results", "mixed-results.csv"});

  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errorLines, (QStringList{
                                "mixed.csv:5: abdomen4: The first three are more than one inch apart: take a fourth "
                                "measurement. The three closest are averaged.",
                                "mixed.csv:6: method: The method is one-site or multi-site.",
                            }));
  // Body fat and maximum in whole percents as the one-site results page shows them, the
  // average the equation takes, no factors; the method last.
  EXPECT_EQ(Read("mixed-results.csv").toStdString(),
            (kResultsHeader + ",method\r\n"
                              "2,DOE,PVT,Male,ok,150,yes,15.00,35.00,,,,46.00,20.00,,,,,,26.00,26.00,not within,"
                              "multi-site\r\n"
                              // 25.645 rounds to 26, the maximum: within.
                              "3,ONE MAN,PVT,Male,ok,150,yes,,38.50,,,,,,,,,,,26,26,within,one-site\r\n"
                              "4,ONE WOMAN,PFC,Female,ok,140,no,,30.50,,,,,,,,,,,28,30,within,one-site\r\n"
                              "5,NO FOURTH,PFC,Female,refused: The first three are more than one inch apart: take a "
                              "fourth measurement. The three closest are averaged.,,,,,,,,,,,,,,,,,,one-site\r\n"
                              "6,ODD METHOD,PVT,Male,refused: The method is one-site or multi-site.,,,,,,,,,,,,,,,,,,"
                              "tape\r\n"
                              "7,O'SMITH,CPT,Female,ok,140,no,12.00,,40.00,10.00,6.00,,50.00,100.00,20.00,10.00,10.00,"
                              "20.00,30.00,30.00,within,multi-site\r\n")
                .toStdString());

  const QString oneSite = QStringLiteral("BODY FAT CONTENT WORKSHEET (One-Site Tape Method)");
  ExpectPagesHold(Path("mixed.pdf"), {{"DA Form 5500-ER", "DOE"},
                                      {oneSite, "ONE MAN", "38.50", "40.00", "not used", "25.64", "1.99 × 38.50"},
                                      {oneSite, "ONE WOMAN", "30.50", "31.00", "not needed", "28.16", "1.27 × 30.50"},
                                      {"DA Form 5501-ER", "O'SMITH"}});
}

// A one-site roster as a unit's spreadsheet saves it: a byte-order mark, CR LF, its own
// column names (with units, blanks, "SSN"), empty columns and rows past the data, the
// method as the sheet spells it. It is taken whole on the first run, though it has the
// one-site page's columns alone. (The rows a roster's columns leave out: MissingColumnsTest.)
TEST_F(RosterProgram, ASpreadsheetsOneSiteRosterIsAcceptedOnTheFirstRun) {
  ASSERT_TRUE(Write("sheet.csv", "\xEF\xBB\xBF"
                                 "Name,Rank,SSN,Sex,Age,Weight (lbs),Height (in),Method,"
                                 "Abdomen 1,Abdomen 2,Abdomen 3,Abdomen 4,,,\r\n"
                                 "\"M\xC3\x9CLLER, JOS\xC3\x89\",SGT,012-34-5678,Male,20,200,70,One Site,35,35.5,35,,,,\r\n"
                                 "\"ROE, RICHARD\",SPC,234567890,M,30,140,70,one site,36,37.5,36.5,36,,,\r\n"
                                 "\"O'SMITH, MARY\",CPT,345-67-8901,Female,20,95,65,ONE SITE,30,30.5,31,,,,\r\n"
                                 ",,,,,,,,,,,,,,\r\n"
                                 ",,,,,,,,,,,,,,\r\n"
                                 ",,,,,,,,,,,,,,\r\n"));
  const Outcome run = RunProgram({"--roster", "sheet.csv", "--pdf", "sheet.pdf", "--results", "sheet-results.csv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errorLines, QStringList());
  // The byte-order mark lets a spreadsheet show the accents of the name right.
  EXPECT_EQ(Read("sheet-results.csv").toStdString(),
            (kResultsHeader + ",method\r\n"
                              "2,\"M\xC3\x9CLLER, JOS\xC3\x89\",SGT,Male,ok,150,yes,,35.00,,,,,,,,,,,19,26,within,one-site\r\n"
                              "3,\"ROE, RICHARD\",SPC,Male,ok,150,no,,36.00,,,,,,,,,,,28,26,not within,one-site\r\n"
                              "4,\"O'SMITH, MARY\",CPT,Female,ok,140,no,,30.50,,,,,,,,,,,28,30,within,one-site\r\n")
                .toStdString());
  EXPECT_EQ(PdfPages(Path("sheet.pdf")).size(), 3);
}

// The template of each method, written without a display, is a roster the program takes:
// its one example row is accepted. (Its columns and spellings: tests/shell/CommandLineTest.)
TEST_F(RosterProgram, TheRosterTemplateReadsBackAsARosterWithItsExampleAccepted) {
  for (const auto& [arguments, method] : {std::pair{QStringList{"--roster-template"}, "multi-site"},
                                          std::pair{QStringList{"--roster-template", "one-site"}, "one-site"}}) {
    SCOPED_TRACE(method);
    const Outcome answer = RunProgram(arguments);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.errorLines, QStringList());
    EXPECT_EQ(answer.output.count("\r\n"), 2);

    ASSERT_TRUE(Write("template.csv", answer.output));
    const Outcome run = RunProgram({"--roster", "template.csv", "--results", "template-results.csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errorLines, QStringList());
    const QList<QByteArray> lines = Read("template-results.csv").split('\n');
    ASSERT_EQ(lines.size(), 3);  // the header, the example and the end
    EXPECT_TRUE(lines[1].contains(",ok,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("," + QByteArray(method) + '\r')) << lines[1].toStdString();
  }
}

// Rows are taken as they are read and not kept: a hundred thousand soldiers (6.8 MB) are
// assessed within 96 MB of data memory, where holding every row needed more than 128 MB.
// The limit is set on the child alone; a sanitizer reserves far more than it for itself.
TEST_F(RosterProgram, RowsAreTakenAsTheyAreReadInBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer's shadow memory exceeds any data limit";
#endif
  ASSERT_TRUE(Write("many.csv", kHeader + kRoeRow.repeated(100000)));
  const Outcome run = RunProgram({"--roster", "many.csv", "--results", "many-results.csv"}, Path("corvane32"), {}, 96);
  EXPECT_EQ(run.status, 0) << run.errorLines.join(u'\n').toStdString();
  const QByteArray results = Read("many-results.csv");
  EXPECT_EQ(results.count("\r\n"), 100001);
  EXPECT_TRUE(results.endsWith("100001,\"ROE, RICHARD\",SPC,Male,ok,150,no,15.00,36.00,,,,46.00,20.00,,,,,,26.00,"
                               "26.00,within\r\n"));
}

// The longest name the wizard's field holds is assessed and drawn on its worksheet, as far
// as the page shows it; one character more is refused.
TEST_F(RosterProgram, ANameLongerThanTheWizardsFieldHoldsIsRefused) {
  const QByteArray row = ",SGT,123-45-6789,20,200,70,15,15,15,35,35,35,,,,,,,,,\n";
  ASSERT_TRUE(Write("names.csv", kHeader + "Male," + QByteArray(32767, 'N') + row + "Male," + QByteArray(32768, 'N') + row));
  const Outcome run = RunProgram({"--roster", "names.csv", "--pdf", "names.pdf", "--results", "names-results.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(WithoutProgress(run.errorLines), QStringList{"names.csv:3: name: Invalid input value. (at most 32767 characters)"});
  ExpectPagesHold(Path("names.pdf"), {{"DA Form 5500-ER", QString(40, u'N')}});
}

// The PDF is drawn straight, without the page store, whose temporary file a roster of any
// length no longer needs. The preview still waits for the store: when it takes no more, the
// run ends naming the row where the worksheets stopped, before any window opens.
TEST_F(RosterProgram, OnlyThePreviewWaitsForThePageStore) {
  ASSERT_TRUE(Write("full.csv", kRoster));
  ASSERT_TRUE(Write("not-a-folder", ""));
  const QStringList noTemporaryFolder{"TMPDIR=" + Path("not-a-folder")};
  ASSERT_EQ(RunProgram({"--roster", "full.csv", "--results", "full-expected.csv"}).status, 1);

  const Outcome run = RunProgram({"--roster", "full.csv", "--pdf", "full.pdf", "--results", "full-results.csv"},
                                 Path("corvane32"), noTemporaryFolder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errorLines.size(), 8);  // the eight refused rows
  EXPECT_EQ(Read("full-results.csv"), Read("full-expected.csv"));
  EXPECT_EQ(PdfPages(Path("full.pdf")).size(), 4);

  // The store moves to a temporary file once it holds some 100 kB, at the fourth worksheet
  // (the roster's line 15); here that file cannot be made.
  const Outcome preview =
      RunProgram({"--roster", "full.csv"}, Path("corvane32"), noTemporaryFolder + QStringList{"QT_QPA_PLATFORM=offscreen"});
  EXPECT_EQ(preview.status, 2);
  ASSERT_EQ(preview.errorLines.size(), 9);  // after the eight refused rows
  EXPECT_EQ(preview.errorLines.last(),
            "corvane32: full.csv:15: the page store takes no worksheet from this row on, so none is written or shown: "
            "The page store cannot create its temporary file: Not a directory");
}

// Ctrl-C or a SIGTERM in the middle of a run: the program ends by the signal, as a shell
// expects of it, and leaves neither output nor any temporary file beside them.
TEST_F(RosterProgram, AnInterruptedRunLeavesNoOutputAndNoTemporaryFile) {
  ASSERT_TRUE(Write("long.csv", kHeader + kRoeRow.repeated(5000)));
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    QTemporaryDir outputs;
    ASSERT_TRUE(Write(outputs.filePath(QStringLiteral("long.pdf")), "an older PDF"));
    const std::unique_ptr<QProcess> process =
        StartProgram({"--roster", "long.csv", "--pdf", outputs.filePath(QStringLiteral("long.pdf")), "--results",
                      outputs.filePath(QStringLiteral("long-results.csv"))});
    ASSERT_TRUE(process->waitForStarted());
    // Both outputs are being written to their temporary files once a worksheet is drawn.
    const QDir folder(outputs.path());
    const auto started = std::chrono::steady_clock::now();
    while (folder.entryList(QDir::Files).size() < 3 && std::chrono::steady_clock::now() - started < std::chrono::minutes(1))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 3);
    ::kill(pid_t(process->processId()), signal);
    ASSERT_TRUE(process->waitForFinished(60000));
    // Ended by the signal, which QProcess gives as the exit code of a crash.
    EXPECT_EQ(process->exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process->exitCode(), signal);
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"long.pdf"});
    EXPECT_EQ(Read(outputs.filePath(QStringLiteral("long.pdf"))), "an older PDF");
  }
}

TEST_F(RosterProgram, WritesAFifoInPlaceAndTheResultsToStandardOutputForADash) {
  ASSERT_TRUE(Write("pipe-roster.csv", kFirstSoldier));
  ASSERT_EQ(RunProgram({"--roster", "pipe-roster.csv", "--results", "reference.csv"}).status, 0);
  const QByteArray reference = Read("reference.csv");
  ASSERT_TRUE(reference.startsWith("\xEF\xBB\xBFline,name,"));

  // Standard output goes to another program: no byte-order mark before the first column.
  const Outcome toOutput = RunProgram({"--roster", "pipe-roster.csv", "--results", "-"});
  EXPECT_EQ(toOutput.status, 0);
  EXPECT_EQ(toOutput.output, reference.mid(3));
  EXPECT_FALSE(QFile::exists(Path("-")));

  QTemporaryDir special;
  const QString fifo = MakeFifo(special, "results");
  FifoReader reader(fifo);
  ASSERT_TRUE(reader.IsOpen());
  EXPECT_EQ(RunProgram({"--roster", "pipe-roster.csv", "--results", fifo}).status, 0);
  EXPECT_EQ(reader.Received(), reference);
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
}

// An output that cannot be written ends the run with status 2 and the reason, and stays as
// it was: a full device stays the device, another user's link in a folder open to all (such
// as /tmp) is not followed.
TEST_F(RosterProgram, AnOutputThatCannotBeWrittenEndsTheRunAndStaysAsItWas) {
  ASSERT_TRUE(Write("full-roster.csv", kFirstSoldier));
  QTemporaryDir special;
  const QString full = FullDevice(special);
  if (!full.isEmpty()) {
    for (const char* option : {"--results", "--pdf"}) {
      SCOPED_TRACE(option);
      const Outcome run = RunProgram({"--roster", "full-roster.csv", option, full});
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.errorLines.value(0), QStringLiteral("corvane32: %1: No space left on device").arg(full));
      EXPECT_TRUE(S_ISCHR(ModeOf(full)));
    }
  }
  if (::geteuid() != 0) GTEST_SKIP() << "links of another user need root";
  ASSERT_TRUE(Write("linked.csv", "kept"));
  ASSERT_EQ(::chmod(QFile::encodeName(special.path()).constData(), 01777), 0);
  const QString link = special.filePath(QStringLiteral("results.csv"));
  ASSERT_TRUE(MakeLinkOwnedBy(link, Path("linked.csv"), 65534));
  const Outcome run = RunProgram({"--roster", "full-roster.csv", "--results", link});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errorLines.value(0),
            QStringLiteral("corvane32: %1: it is another user's symbolic link in a folder open to all users, which is "
                           "not followed").arg(link));
  EXPECT_EQ(Read("linked.csv"), "kept");
}

TEST_F(RosterProgram, NewOutputsAreOwnerOnlyAndNoRosterTextRunsAsAFormula) {
  // Names, a rank, a sex and a method that a spreadsheet would run; the soldier's body fat
  // of -3.50 is a number and stays one. (Blanks before a value: tests/roster/ResultsTableTest.)
  const auto row = [](const QByteArray& name, const QByteArray& rank, const QByteArray& sex, const QByteArray& method) {
    return name + ',' + rank + ",," + sex + ",20,150,70,15,15,15,37,37,37,,,,,,,,,," + method + '\n';
  };
  ASSERT_TRUE(Write("formulas.csv", "name,rank,ssan,sex,age,weight,height,neck1,neck2,neck3,abdomen1,abdomen2,abdomen3,"
                                    "hips1,hips2,hips3,forearm1,forearm2,forearm3,wrist1,wrist2,wrist3,method\n" +
                                        row("\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"", "PVT", "Male", "") +
                                        row("+1+1", "-1", "Male", "") + row("@SUM(1;1)", "@1", "=1+1", "") +
                                        row("-2+3", "PVT", "Male", "+cmd") + row("2+3", "PVT", "Male", "")));
  ASSERT_TRUE(Write("shared.csv", "an older results file"));
  ASSERT_TRUE(QFile::setPermissions(Path("shared.csv"),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
  const Outcome run = RunProgram({"--roster", "formulas.csv", "--pdf", "formulas.pdf", "--results", "formulas-results.csv"});
  EXPECT_EQ(run.status, 1) << run.errorLines.join(u'\n').toStdString();

  const QString ok = QStringLiteral(",Male,ok,150,no,15.00,37.00,,,,16.50,20.00,,,,,,-3.50,26.00,within,multi-site\r\n");
  const QStringList lines = QString::fromUtf8(Read("formulas-results.csv")).split(u'\n');
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[1] + u'\n', "2,\"'=HYPERLINK(\"\"HTTP://X\"\",\"\"Y\"\")\",PVT" + ok);
  EXPECT_EQ(lines[2] + u'\n', "3,'+1+1,'-1" + ok);
  EXPECT_EQ(lines[3], "4,'@SUM(1;1),'@1,'=1+1,refused: Invalid input value. (male or female (m or f)),,,,,,,,,,,,,,,,,,"
                      "multi-site\r");
  EXPECT_EQ(lines[4], "5,'-2+3,PVT,Male,refused: The method is one-site or multi-site.,,,,,,,,,,,,,,,,,,'+cmd\r");
  EXPECT_EQ(lines[5] + u'\n', "6,2+3,PVT" + ok);

  const auto mode = [](const QString& name) { return QFile::permissions(Path(name)); };
  const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
  EXPECT_EQ(mode(QStringLiteral("formulas.pdf")), ownerOnly);
  EXPECT_EQ(mode(QStringLiteral("formulas-results.csv")), ownerOnly);
  EXPECT_EQ(RunProgram({"--roster", "formulas.csv", "--results", "shared.csv"}).status, 1);
  EXPECT_EQ(mode(QStringLiteral("shared.csv")), ownerOnly | QFile::ReadGroup | QFile::ReadOther);
  EXPECT_TRUE(Read("shared.csv").startsWith("\xEF\xBB\xBFline,name,"));
}

// --record keeps every accepted row, once, and no refused one (those of the test roster bear
// the first soldier's SSAN, whose record they would replace); a second run on the same day
// replaces the records. The store is owner-only, and no SSAN reaches a message.
TEST_F(RosterProgram, RecordsEveryAcceptedRowAndASecondRunReplacesThem) {
  ASSERT_TRUE(Write("recorded.csv", kRoster));
  const QString store = Path("recorded/records.sqlite");
  const QStringList arguments = {"--roster", "recorded.csv", "--results", "recorded-results.csv", "--record",
                                 "--database", store};
  for (int run = 0; run < 2; ++run) {
    const Outcome outcome = RunProgram(arguments);
    EXPECT_EQ(outcome.status, 1);
    ASSERT_FALSE(outcome.errorLines.isEmpty());
    EXPECT_EQ(outcome.errorLines.last(), QStringLiteral("corvane32: 4 assessments recorded in ") + store);
    // (The refusal of an SSAN names "123-45-6789" as an example of the form.)
    for (const QString& ssan : {"234-56-7890", "234567890", "345-67-8901"})
      EXPECT_FALSE(outcome.errorLines.join(u'\n').contains(ssan));
    EXPECT_EQ(ModeOf(store) & 0777, 0600u);

    AssessmentStore records(StoreLocation{.path = store});
    QStringList names;
    for (const RecordedSoldier& soldier : records.SearchSoldiers(QString(), 100)) {
      names << soldier.name;
      EXPECT_EQ(records.History(soldier.key).size(), 1u) << soldier.name.toStdString();
    }
    EXPECT_EQ(names, (QStringList{"DOE, JOHN \"JACK\"", "GREEN, AL", "O'SMITH, MARY", "ROE, RICHARD"}));
    EXPECT_EQ(records.History(QStringLiteral("ssan:123-45-6789")).front().weight, 200);
  }
  // The results are those of a run without --record.
  EXPECT_EQ(RunProgram({"--roster", "recorded.csv", "--results", "plain-results.csv"}).status, 1);
  EXPECT_EQ(Read("recorded-results.csv"), Read("plain-results.csv"));
}

// A store that cannot be opened ends the run with status 2 before any row is read: no row's
// refusal, no output, the roster untouched.
TEST_F(RosterProgram, AStoreThatCannotBeOpenedEndsTheRunBeforeAnyRow) {
  ASSERT_TRUE(Write("unrecorded.csv", kRoster));
  for (const QString& database :
       {Path("unrecorded.csv"), Path("runtime"), QStringLiteral("postgresql://clerk:secret@localhost/weighin")}) {
    SCOPED_TRACE(database.toStdString());
    const Outcome outcome = RunProgram({"--roster", "unrecorded.csv", "--results", "unrecorded-results.csv", "--pdf",
                                        "unrecorded.pdf", "--record", "--database", database});
    EXPECT_EQ(outcome.status, 2);
    ASSERT_EQ(outcome.errorLines.size(), 1) << outcome.errorLines.join(u'\n').toStdString();
    EXPECT_TRUE(outcome.errorLines.front().endsWith(QStringLiteral("; nothing was done.")))
        << outcome.errorLines.front().toStdString();
    EXPECT_FALSE(QFile::exists(Path("unrecorded-results.csv")));
    EXPECT_FALSE(QFile::exists(Path("unrecorded.pdf")));
    EXPECT_EQ(Read("unrecorded.csv"), kRoster);
  }
}
