#pragma once
// The rules the main data module gives its tables: stored codes shown as words and typed words
// stored as codes, values shown and typed in the user's units, calculated fields, defaults and
// corrections when a field changes, cascades on delete, the data set's edit stamp, the pen code's
// uniqueness, and the sale and start ranges that follow the pens and the buyers. Each field's rule is
// its OnGetText and OnSetText, so a screen, a grid and a report that read the field's text get the
// same words.

#include <string>

#include "platform/db/table.h"

namespace shell {

class TPORVEXDMFM;

// The shown-text rules that other subsystems also apply to a field of their own (a run's inputs as
// printed): the sender's text as the screens would show it.
using TShownText = void(TPORVEXDMFM& dm, db::Field& sender, std::string& text, bool displayText);
TShownText PorvexDataSetGHOUSOPTGetText;
TShownText PorvexDataSetSIMCLIMATGetText;
TShownText PorvexDataSetLASTCHGVALGetText;
TShownText PorvexDataSetOUTFRQGetText;
TShownText onGetTextForDataSetSaleField;
TShownText PigTblPigSexGetText;
TShownText PigTblKGorP2GetText;
TShownText PigTblReprodStatusGetText;
TShownText GrowerFeedingStartGetText;
TShownText GrowerFeedingAmountGetText;
TShownText GrowerFeedingADDKGGetText;
TShownText GrowerFeedingSTOPKGGetText;
TShownText GrowerFeedingEveryGetText;
TShownText bFeedTblStartGetText;
TShownText bFeedTblAmountGetText;
TShownText bFeedTblADDKGGetText;
TShownText bFeedTblSTOPKGGetText;
TShownText bFeedTblEveryGetText;

// A feeding regime row's bounds and unit labels by its intake option (grower or breeder table).
void FeedingCalcFields(db::Dataset& regimes, bool breeder);
// A newly chosen intake option: the amounts outside its bounds are reset to its minimum.
void FeedingINTOPTChange(TPORVEXDMFM& dm, db::Field& sender);

// Gives the module's tables their rules; called once while the module is set up.
void InstallTableRules(TPORVEXDMFM& dm);

// Deletes the master's current record with everything its delete rules delete (a client's data sets
// with their rows, piggeries and waste; a data set's rows; a buyer's schedule ...) in one transaction
// on the user's data (and on the master's own folder): a failure part way deletes nothing.
void DeleteWithDetails(TPORVEXDMFM& dm, db::Table& master);

// True when every grower group of the current piggery has a share of the herd above 0 (also when
// it has none); the group table is left after its last row.
bool AllGGAboveZeroPC(TPORVEXDMFM& dm);

}  // namespace shell
