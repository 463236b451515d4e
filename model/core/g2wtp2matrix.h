#pragma once
// The day's rows of g2wtp2matrix.DB: the batch's share and value in each weight class of every buyer.

namespace sidra {

struct TModelVar;

// Once a day after the pre-run, for the main animal.
void WriteG2Wtp2ForAllBuyers(TModelVar& mv);

}  // namespace sidra
