// The two topic tables as cell texts, their conversion, and the parameter records.
#include "records/numconv.h"
#include "records/params.h"
#include "records/topics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolvera {
namespace {

TEST(TopicTables, CornerAndHeaderRow) {
    const auto& t = travelTopicCells();
    const auto& h = hoistTopicCells();
    // The corner text is built from its pieces so that the runs of spaces can be counted: 8 + 10 +
    // 1 + 9 + 9 gives the 37 characters expected below, and the hoisting corner gives 8 + 8 + 1 +
    // 5 + 9 = 31.
    const std::string travelCorner =
        "Parametr" + std::string(10, ' ') + "\\" + std::string(9, ' ') + "Nr tematu";
    const std::string hoistCorner =
        "Parametr" + std::string(8, ' ') + "/" + std::string(5, ' ') + "Nr tematu";
    EXPECT_EQ(t[0][0], travelCorner);
    EXPECT_EQ(t[0][0].size(), 37u);
    EXPECT_EQ(h[0][0], hoistCorner);
    EXPECT_EQ(h[0][0].size(), 31u);
    // Starts at 1 because column 0 holds the row labels; from there the column index is the topic
    // number itself, with no offset.
    for (int c = 1; c <= kTopicCount; ++c) {
        EXPECT_EQ(t[0][c], std::to_string(c));
        EXPECT_EQ(h[0][c], std::to_string(c));
    }
}

TEST(TopicTables, HeaderColumnTextsAsShown) {
    const auto& t = travelTopicCells();
    const auto& h = hoistTopicCells();
    // The texts that differ from the entry-form labels or carry Polish letters.
    EXPECT_EQ(t[1][0], "Masa podnoszona [kg]");
    EXPECT_EQ(t[2][0], "Masa zblocza [kg]");
    EXPECT_EQ(t[4][0], "Opór jazdy [N]");
    EXPECT_EQ(t[6][0], "Obroty silnika [obr/min]");
    // The comparison is exact, letter for letter. The travel table writes "Przelożenie" while the
    // hoisting table has "Przełożenie", so the two spellings cannot be unified without changing
    // these expectations too.
    EXPECT_EQ(t[7][0], "Przelożenie reduktora");
    EXPECT_EQ(t[10][0], "Moment bezwl. bębna ham. [kgm]");
    EXPECT_EQ(t[12][0], "Moment bezwl. sprzęgla s. [kgm]");
    EXPECT_EQ(t[13][0], "Moment bezwl. sprzęgla w-b.1 [kgm]");
    EXPECT_EQ(t[19][0], "Masa kola [kg]");
    EXPECT_EQ(h[3][0], "Wysokość podnoszoszenia [m]");
    EXPECT_EQ(h[4][0], "Przełożenie wielokrążka");
    EXPECT_EQ(h[7][0], "Przekrój liny [mm^2]");
    EXPECT_EQ(h[8][0], "Średnica bębna [m]");
    EXPECT_EQ(h[12][0], "Moment bezwł. sprz. ham. [kgm^2]");
    EXPECT_EQ(h[17][0], "Moment bezwł. sprz. bębna [kgm^2]");
    EXPECT_EQ(h[25][0], "Luz [m]");
}

TEST(TopicTables, EveryCellWrittenAndEveryValueConverts) {
    // A generic lambda, so one check serves both tables whatever their array types; the row count
    // is passed in because it differs between them.
    const auto checkTable = [](const auto& table, int rows) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kTopicColumns; ++c) {
                EXPECT_FALSE(table[r][c].empty()) << r << "," << c;
                // Row 0 and column 0 hold headings, which need only be non-empty; the remaining
                // cells must also parse as numbers.
                if (r > 0 && c > 0) {
                    EXPECT_NO_THROW((void)textToDouble(table[r][c])) << table[r][c];
                }
            }
    };
    checkTable(travelTopicCells(), kTravelTopicRows);
    checkTable(hoistTopicCells(), kHoistTopicRows);
}

TEST(TopicTables, ValueTextsKeptVerbatim) {
    const auto& t = travelTopicCells();
    const auto& h = hoistTopicCells();
    // The cells keep their source notation, exponents and decimal commas included, and become
    // numbers only on conversion: "63e2" here is the 6300 that opens the topic 1 record in the
    // next test.
    EXPECT_EQ(t[1][1], "63e2");
    EXPECT_EQ(t[1][4], "10e4");
    EXPECT_EQ(t[7][2], "10,0");
    EXPECT_EQ(t[9][5], "0,40");
    EXPECT_EQ(t[5][5], "7,0");
    EXPECT_EQ(t[19][16], "3500");
    EXPECT_EQ(h[1][11], "5e3");
    EXPECT_EQ(h[17][6], "7,0");
    EXPECT_EQ(h[7][20], "184");
}

TEST(TopicTables, TopicOneConvertsInFieldOrder) {
    // Field i of a record comes from table row i + 1, since row 0 is the header: the 14.7 at index
    // 6 belongs to row 7, the gear ratio.
    const std::vector<double> travel = {6300, 180,  1800, 2000, 3.3, 750,  14.7, 0.94,  0.25, 0.001,
                                        0.05, 0.05, 0.24, 0.24, 50,  1250, 14,   0.005, 350};
    const std::vector<double> hoist = {6300, 85,   19.3, 2,    0.961, 12,   57.3, 0.28, 14.5,
                                       710,  0.51, 0.57, 0.01, 1.8,   0.05, 24,   0.21, 2.24,
                                       5.66, 4.26, 0.97, 0.97, 0.975, 240,  0.1};
    const TravelParams tp = convertTravelTopic(1);
    const HoistParams hp = convertHoistTopic(1);
    // ASSERT rather than EXPECT: a list shorter than the record must end the test here, before the
    // loops index past its end.
    ASSERT_EQ(travel.size(), static_cast<std::size_t>(TravelParams::kFieldCount));
    ASSERT_EQ(hoist.size(), static_cast<std::size_t>(HoistParams::kFieldCount));
    for (int i = 0; i < TravelParams::kFieldCount; ++i)
        EXPECT_EQ(tp.field(i), travel[static_cast<std::size_t>(i)]) << "travel field " << i + 1;
    for (int i = 0; i < HoistParams::kFieldCount; ++i)
        EXPECT_EQ(hp.field(i), hoist[static_cast<std::size_t>(i)]) << "hoist field " << i + 1;
}

TEST(TopicTables, OtherListedConversions) {
    EXPECT_EQ(convertTravelTopic(4).hoistedMass, 100000);
    // The cell text is "10,0", so this also shows the comma read as a decimal point.
    EXPECT_EQ(convertTravelTopic(2).gearRatio, 10);
    EXPECT_EQ(convertHoistTopic(11).hoistedMass, 5000);
    EXPECT_EQ(convertTravelTopic(20).wheelDiameter, 0.71);
    // Topics run from 1 to 20. Zero would point at the label column, so it has to be refused just
    // like 21.
    EXPECT_THROW((void)convertTravelTopic(0), std::out_of_range);
    EXPECT_THROW((void)convertHoistTopic(21), std::out_of_range);
}

TEST(ParameterRecords, FieldIndexFollowsStorageOrder) {
    TravelParams t;
    // Writes through the zero-based index and reads back by member name, which ties the two
    // together; reordering the members would break the table conversion as well.
    t.field(6) = 14.7;
    t.field(18) = 350;
    EXPECT_EQ(t.gearRatio, 14.7);
    EXPECT_EQ(t.wheelMass, 350);
    HoistParams h;
    h.field(2) = 19.3;
    h.field(24) = 0.1;
    EXPECT_EQ(h.liftHeight, 19.3);
    EXPECT_EQ(h.slack, 0.1);
    // 19 equals the travel field count, making it the first index past the end; the hoisting
    // record is probed below zero instead.
    EXPECT_THROW((void)t.field(19), std::out_of_range);
    EXPECT_THROW((void)h.field(-1), std::out_of_range);
}

TEST(ParameterRecords, WorkingCopyByInputMode) {
    const TravelParams topic = convertTravelTopic(3);
    const TravelParams keyboard = convertTravelTopic(7);
    const HoistParams hoistKeyboard = convertHoistTopic(5);
    const HoistParams hoistTopic = convertHoistTopic(9);
    // Puts the global records back to a known state before each copy. Afterwards a travel gear
    // ratio of 0, or a drum inertia still equal to that of hoistTopic, means that the work record
    // was not written.
    const auto reset = [&] {
        TravelTopicParams = topic;
        TravelKeyboardParams = keyboard;
        HoistKeyboardParams = hoistKeyboard;
        TravelWorkParams = TravelParams{};
        HoistWorkParams = hoistTopic;
    };
    reset();
    copyWorkingRecord(InputModeValue::TravelTopic);
    EXPECT_EQ(TravelWorkParams.gearRatio, topic.gearRatio);
    reset();
    copyWorkingRecord(InputModeValue::TravelKeyboard);
    EXPECT_EQ(TravelWorkParams.gearRatio, keyboard.gearRatio);
    // A travel mode must leave the hoisting work record as it was.
    EXPECT_EQ(HoistWorkParams.drumInertia, hoistTopic.drumInertia);
    reset();
    copyWorkingRecord(
        InputModeValue::HoistTopic); // the hoisting topic dialog wrote the work record itself
    EXPECT_EQ(HoistWorkParams.drumInertia, hoistTopic.drumInertia);
    EXPECT_EQ(TravelWorkParams.gearRatio, 0);
    reset();
    copyWorkingRecord(InputModeValue::HoistKeyboard);
    EXPECT_EQ(HoistWorkParams.drumInertia, hoistKeyboard.drumInertia);
    // Numbers without a source record must copy nothing, so both work records keep their reset
    // values.
    for (int mode : {10, -1, 4}) {
        reset();
        copyWorkingRecord(static_cast<InputModeValue>(mode)); // any other number
        EXPECT_EQ(TravelWorkParams.gearRatio, 0);
        EXPECT_EQ(HoistWorkParams.drumInertia, hoistTopic.drumInertia);
    }
}

} // namespace
} // namespace kolvera
