// A road: a playtest script that sets a save up and plays one feature by real taps. killtest reads the recorded roads
// of the tests and its own, and kills their play at a chosen command.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace killtest {

/// What an aimed stretch of a road does: an event's end paid, a reward taken, a card pack, a lottery or a roll drawn,
/// or something bought in an event's shop.
enum class Aim { kSettlement, kClaim, kDraw, kPurchase };
inline constexpr Aim kAims[] = {Aim::kSettlement, Aim::kClaim, Aim::kDraw, Aim::kPurchase};

std::string_view AimName(Aim aim);
/// The aim of a name ("settlement", "claim", "draw", "purchase"); none for another word.
std::optional<Aim> AimNamed(std::string_view name);

/// Where a road marks an aim: a line "#aim claim" before the command that makes the claim. The kill goes to the first
/// stretch from there, up to the paragraph's end (a blank line or the next mark), after which a restart holds
/// something new: from the mark on in the mark's own stretch, the whole of any later one.
struct AimMark {
  Aim aim;
  size_t stretch = 0;     ///< The stretch that the mark stands in.
  size_t command = 0;     ///< The first command after the mark, in that stretch.
  size_t endStretch = 0;  ///< One past the last stretch of the mark's paragraph.
  int line = 0;           ///< The mark's line in the road's file, for the report.
};

struct Road {
  std::string name;
  /// The time zone that the road's clocks and calendar were written for.
  std::string zone = "UTC";
  /// The game's own seed for every run of the road, so that the runs of one road repeat each other and the play.
  uint64_t seed = 7;
  /// Up to and including the first start: the save, the clock and the services.
  std::vector<std::string> setUp;
  /// The setup's steering of the services, which a restart in a new process must repeat.
  std::vector<std::string> server;
  /// The play after the first start, in stretches that each end in a wait of a second or more: a claim, a draw, a
  /// settlement or a purchase and what it shows, with nothing in flight at either end. A stop, a new clock and a
  /// start again are play as well.
  std::vector<std::vector<std::string>> stretches;
  /// The clock of the restarts: past the end of the play (0: the playtest's own start time).
  int64_t restartAt = 0;
  /// The clock at the end of each stretch (0 while the road has set none).
  std::vector<int64_t> stretchEnds;
  /// The aims that the road marks, in the road's order.
  std::vector<AimMark> aims;

  size_t Commands() const;
};

/// A mark kept beside a road rather than in it (for the tests' recorded roads, which killtest does not own): the aim
/// stands before the `occurrence`th line of the play that reads `command`.
struct OutsideMark {
  Aim aim;
  std::string command;
  int occurrence = 1;
  bool used = false;
};

/// Reads a road; checks, reads and shots are left out, as they change nothing. `outside` are its marks kept beside it.
Road ReadRoad(const std::filesystem::path& file, std::vector<OutsideMark>* outside = nullptr);

/// A folder of roads, and the time zone that its roads were written for.
struct RoadFolder {
  std::filesystem::path path;
  std::string zone = "UTC";
  uint64_t seed = 7;
};

/// The roads in these folders, by name. A folder's "*.aims" files mark roads of any folder, a line each:
/// "ROAD AIM [@N] COMMAND" (the Nth line of ROAD's play that reads COMMAND; the first without @N).
std::vector<Road> ReadRoads(const std::vector<RoadFolder>& folders);

}  // namespace killtest
