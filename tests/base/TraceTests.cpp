#include "base/Boundary.h"
#include "base/Trace.h"
#include "support/DebugOutputCapture.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace testing;

TEST(Trace, WritesLinesUpToTheLevel)
{
    EXPECT_EQ(TraceLevel, TRACE_OFF);

    DebugOutputCapture capture(TRACE_CALL);
    DebugTrace("c:\\a/b\\File.cpp", 12, 4, nullptr, "value %d", 5);
    DebugTrace("a\\b/File.cpp", 13, 0, "x > 0", "%s", "100%");
    DebugTrace("File.cpp", 14, 5, nullptr, "dropped");
    EXPECT_THAT(capture.Take(), ElementsAre("{KorvaFX} File.cpp(12) [4]: trace value 5\n",
                                            "{KorvaFX} File.cpp(13) [0]: ASSERT(\"x > 0\") \"100%\"\n"));
}

TEST(Trace, CutsALongLineAndStillEndsIt)
{
    DebugOutputCapture capture;
    TRACE(TRACE_ERROR, "%s", std::string(5000, 'x').c_str());
    EXPECT_THAT(capture.Take(),
                ElementsAre(AllOf(SizeIs(2047), StartsWith("{KorvaFX} TraceTests.cpp("), EndsWith("x\n"))));
}

TEST(Boundary, TurnsAnExceptionIntoTheFailureResult)
{
    DebugOutputCapture capture;
    EXPECT_EQ(CatchAll(-1, []() -> int { throw std::length_error("too long"); }), -1);
    EXPECT_THAT(capture.Take(), ElementsAre(HasSubstr("too long")));
}
