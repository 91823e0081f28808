/*
 * Checks the text layer under the INF editor without any window. The first tests parse parameters
 * into forms and build them again; the others change the lines of an item by keyword and compare
 * the whole list, so that a line moved, lost or added by mistake shows up. Much of the input holds
 * words, names or bits that the editor has no list entry for, since these must survive an edit.
 */
#include <gmock/gmock.h>

#include "skarn/inf/item_lines.h"
#include "skarn/inf/line_forms.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;

template <typename Form>
std::string Rebuilt(std::string_view parameters) {
    return Form::Parse(parameters).Build();
}

TEST(LineForms, KeepALinesOwnWords) {
    EXPECT_EQ(Rebuilt<StopForm>(" @-2   hold"), "@-2 hold");
    EXPECT_EQ(Rebuilt<StopForm>("5"), "5 ");
    EXPECT_EQ(Rebuilt<AdjoinForm>("0  a\t1 b 2 "), "0 a 1 b 2 ");
    EXPECT_EQ(Rebuilt<TextureForm>(" 1  0  donor"), "1 0 donor");
    // These come back unchanged because they hold single blanks only; the loop covers a sound with
    // a number, without one, and with words after it.
    for (const char* sound : {"2 a.voc", "a.voc", "1 0", "0", "wind.voc 1 2 3"}) {
        EXPECT_EQ(Rebuilt<SoundForm>(sound), sound);
    }
    EXPECT_EQ(SoundForm::Parse("0").sound, "0");
    EXPECT_EQ(SoundForm::Parse("wind.voc 1").sound, "wind.voc");
}

TEST(LineForms, TellAMessagesReceiverFromItsWord) {
    // The bars make empty fields visible. In "0 complete complete 1" the first "complete" is the
    // sector and the second the message word, whereas "goto_stop 2" has no receiver at all.
    const std::pair<const char*, const char*> cases[] = {
        {"1 door(3) m_trigger", "1|door|3|m_trigger||"},
        {"1  door (3)set_bits  1 8", "1|door|3|set_bits|1|8"},
        {"goto_stop 2", "|||goto_stop|2|"},
        {"0 complete complete 1", "0|complete||complete|1|"},
        {"2 system lights /* dark */", "2|system||lights||"},
        {"2 lift unheard_of 1 2 3", "2|lift||unheard_of|1|2 3"},
        {"door(", "|door||||"},
    };
    for (const auto& [parameters, fields] : cases) {
        const MessageForm f = MessageForm::Parse(parameters);
        EXPECT_EQ(f.stop + '|' + f.sector + '|' + f.wall + '|' + f.word + '|' + f.parameter1 + '|' + f.parameter2,
                  fields);
    }
    EXPECT_EQ(Rebuilt<MessageForm>("1 door(3) m_trigger"), "1 door(3) m_trigger");
    EXPECT_EQ(Rebuilt<MessageForm>("1 done"), "1  done");
}

TEST(ItemLines, AKeyIsFoundAnywhereInAnyCase) {
    // A changed line keeps its place and its remark, a new key goes between class and stop, and an
    // empty value removes the line or, for the absent angle, does nothing.
    CInfItem item{.m_lines = {"master:\toff", "class:\televator inv", "stop:\t0", "SPEED:\t5 /* slow */"}};
    SetKeyLine(item, "9", "speed:");
    SetKeyLine(item, "red", "key:");
    SetKeyLine(item, "", "master:");
    SetKeyLine(item, "", "angle:");
    EXPECT_THAT(item.m_lines, ElementsAre("class:\televator inv", "key:\tred", "stop:\t0", "speed:\t9 /* slow */"));
}

TEST(ItemLines, UpdateOverwritesOnlyALineOfItsKeyword) {
    const Lines lines = {"amb_sound:\ta.voc", "stop:\t0", "message:\tdone"};
    CInfItem item{"level", "", -1, lines};
    // The first three calls name a line of another keyword. Index -1 leaves the message line alone
    // here, yet further down it overwrites the amb_sound line.
    UpdateLine(item, 0, "x", "sound:");
    UpdateLine(item, 2, "x", "stop:");
    UpdateLine(item, 1, "x", "message:");
    UpdateLine(item, -1, "x", "message:");
    EXPECT_EQ(item.m_lines, lines);
    UpdateLine(item, 1, "5 hold", "stop:");
    UpdateLine(item, -1, "b.voc", "amb_sound:");
    EXPECT_THAT(item.m_lines, ElementsAre("amb_sound:\tb.voc", "stop:\t5 hold", "message:\tdone"));
}

TEST(ItemLines, NamesAndBitsThatTheListsLackAreKept) {
    CInfItem item{.m_lines = {"slave:\tA 90", "slave:\tgone", "slave:\tb", "stop:\t0"}};
    // "gone" is not among the listed names and stays; "b" is listed but not chosen and goes. The
    // chosen "a" keeps its own text "A 90" and moves to the end.
    SetMultiKeyLines(item, {"a", "c"}, {"a", "b", "c"}, "slave:");
    EXPECT_THAT(item.m_lines, ElementsAre("slave:\tgone", "stop:\t0", "slave:\tA 90", "slave:\tc"));

    // 65540 is 65536 + 4. The list lacks 65536, so choosing 256 gives 65536 + 256 = 65792. A "*"
    // leaves no such extra bits behind, and a negative number comes back unsigned.
    const struct {
        std::string_view keyword;
        const char* before;
        std::uint32_t chosen;
        const char* after;
    } cases[] = {
        {"event_mask:", "65540", 256, "65792"},
        {"event_mask:", "*", 260, "260"},
        {"event_mask:", "4", 0, ""},
        {"entity_mask:", "-2147483648", 0x80000001, "2147483649"},
        {"entity_mask:", "1", 0x80000009, "*"},
        {"entity_mask:", "*", 8, "8"},
    };
    for (const auto& [keyword, before, chosen, after] : cases) {
        item.m_lines = {InfLine(keyword, before)};
        SetMaskLine(item, chosen, keyword,
                    keyword == "event_mask:" ? std::span<const MaskBit>(kEventBits) : kEntityBits);
        EXPECT_EQ(ValueOf(item, keyword), after) << before;
    }
}

}  // namespace
}  // namespace df::skarn
