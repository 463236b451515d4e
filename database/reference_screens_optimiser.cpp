// The optimiser expert's screen texts (esp0 precision check, esp1 observations, esp2
// recommendations): what the plan shows about the piggery, why it matters and what to consider.
// Each blank ("__") takes one value of the screen's row in frontend/expert/rules/optscreens.cpp, in
// order.

#include "database/reference_screens.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database {

// A row of the precision table: its label and five blanks.
#define PX_ROW(label) \
  "<tr><td>" label "</td><td>__________</td><td>__________</td><td>__________</td><td>__________</td><td>__________</td></tr>"

const std::vector<ScreenText>& OptimiserScreenTexts() {
  static const std::vector<ScreenText> texts{
      // ---- Precision check.
      {"esp0", "*PRINT HEADER",
       "<h2>Precision check of the piggery plan</h2><p>How closely the optimiser's plan for this piggery reproduces what the farm really earned, spent, sold and kept over a year.</p>"},
      {"esp0", "OBS00100",
       "<p><b>Predicted and observed figures for the year</b> (money in __)</p><table border=\"1\" cellpadding=\"3\"><tr><th></th><th>Observed</th><th>Predicted</th><th>Difference</th><th>Tolerance</th><th>Judgement</th></tr>" PX_ROW(
           "Total net revenue") PX_ROW("Total income") PX_ROW("Total feed costs") PX_ROW("Total other costs")
           PX_ROW("Male growers sold") PX_ROW("Female growers sold") PX_ROW("Growers on hand") PX_ROW("Sows on hand")
               PX_ROW("Gilts on hand") PX_ROW(
                   "Boars on hand") "</table><p>The difference is the prediction less what you observed: high means the plan predicts more than the farm achieved, low less, each by more than your tolerance. The screens that follow explain the differences the plan can account for.</p>"},
      {"esp0", "OBS00200",
       "<p>The plan sells more male and female growers, and keeps more growers on hand, than your piggery, while its net revenue is as high as yours or higher.</p><p>Your herd probably weans fewer pigs, or loses more growers, than the performance entered for the piggery: check the litters per sow a year, the pigs weaned a litter and the grower deaths.</p>"},
      {"esp0", "OBS00300",
       "<p>The plan fills the whole grower floor and sells more pigs, and keeps more growers, than your piggery, for a higher net revenue.</p><p>Check the floor area allowed per pig and the grower floor area entered: if your pigs get more space each than the data allow, the plan fits in more pigs than your sheds hold.</p>"},
      {"esp0", "OBS00400",
       "<p>The plan predicts a lower net revenue than you achieved, and higher other costs than you paid.</p><p>The piggery's other costs (veterinary and variable costs, labour, overheads, housing and capital) are probably entered too high: check them against your accounts.</p>"},
      {"esp0", "OBS00500",
       "<p>The plan predicts a higher net revenue than you achieved, and lower other costs than you paid.</p><p>Some of your farm's costs are probably missing from the piggery's data, or entered too low: check the veterinary and variable costs, labour, overheads and housing costs against your accounts.</p>"},
      {"esp0", "OBS00600",
       "<p>The plan predicts a lower net revenue than you achieved, and higher feed costs than you paid.</p><p>The feed prices, or the feed eaten a day by sows and growers, are probably entered too high: check them against your feed bills.</p>"},
      {"esp0", "OBS00700",
       "<p>The plan predicts a higher net revenue than you achieved, and lower feed costs than you paid.</p><p>The feed prices or daily feed entered are probably too low, or your pigs waste more feed than the data allow for: check them against your feed bills.</p>"},
      {"esp0", "OBS00800",
       "<p>The plan keeps more breeding sows than you have on hand.</p><p>Either your piggery could carry more sows than it does, or the limits that hold the herd (farrowing pens, dry sow stalls and pens, the herd size limits, labour) are entered higher than they really are.</p>"},
      {"esp0", "OBS00900",
       "<p>The plan keeps fewer breeding sows than you have on hand.</p><p>A limit holds the planned herd below yours: check the herd size limits, the number of farrowing pens and the days a sow occupies one, and the dry sow stalls entered.</p>"},
      {"esp0", "OBS01000",
       "<p>The plan keeps more replacement gilts on hand than you have.</p><p>Check the sow deaths and culls entered (the replacement rate) and the age at which gilts are first mated.</p>"},
      {"esp0", "OBS01100",
       "<p>The plan keeps fewer replacement gilts on hand than you have.</p><p>Your herd probably replaces more sows than the deaths and culls entered, or mates its gilts later: check both.</p>"},
      {"esp0", "OBS01200",
       "<p>The plan keeps more boars than you have for about the same number of sows.</p><p>Check the boars per 100 sows entered for the piggery.</p>"},
      {"esp0", "OBS01300",
       "<p>The plan keeps fewer boars than you have for about the same number of sows.</p><p>Check the boars per 100 sows entered for the piggery.</p>"},
      {"esp0", "OBS01400",
       "<p>The plan matches your herd, your growers and your income, yet leaves more than 5 % of the dry sow stalls or farrowing pens empty.</p><p>If yours are full, the days a sow spends in a farrowing pen, or in the stalls, are probably entered shorter than they are on the farm.</p>"},
      {"esp0", "OBS01500",
       "<p>The plan matches your herd, your growers and your income, yet leaves more than 5 % of the grower floor empty.</p><p>If your grower floor is full, the space allowed per pig is probably entered smaller than your pigs get.</p>"},
      {"esp0", "OBS10000",
       "<p>Every predicted figure lies within your tolerance of what the farm achieved: the plan describes your piggery well, and its strategies can be taken as they stand.</p>"},
      {"esp0", "OBS12000",
       "<p>This ends the precision check. Where figures differ, correct the piggery's data on the screens named above and run the optimiser again before relying on its strategies.</p>"},

      // ---- Observations.
      {"esp1", "*PRINT HEADER",
       "<h2>Observations on the piggery plan</h2><p>What the optimiser's best plan for this piggery earns, how far its sale prices may move, the herd it keeps and how fully it uses housing, labour and capital.</p>"},
      {"esp1", "OBS01100A",
       "<p><b>Summary of the piggery's performance</b></p><p>Net revenue of the plan (_): __ a year.</p><p>Return on capital: __ __ for every __100 invested.</p><p>Net revenue per sow (_): __ a year.</p><p>The plan's sales (money in __), each with its carcass weight, the pigs sold a year and the net price in __ of carcass after marketing costs:</p>"},
      {"esp1", "OBS01100B", "<p>• __ to __ (_): carcass weight __, __ pigs a year at __</p>"},
      {"esp1", "OBS01300A",
       "<p><b>Lower price stability of grower group __</b></p><p>These sales stay in the plan only while their net price falls by less than __ %, the least range you asked for (carcass weights in __, net prices in __):</p>"},
      {"esp1", "OBS01300B", "<p>• Sale to __ at __: the plan changes once the net price falls by __</p>"},
      {"esp1", "OBS01500A",
       "<p><b>Upper price stability of grower group __</b></p><p>A rise in price of less than __ % would change the plan at these sales (carcass weights in __, net prices in __). Lines marked Y are sales of the plan, with the present price less the highest price at which the plan stays; lines marked N are sales not in the plan, with the rise that would bring them in:</p>"},
      {"esp1", "OBS01500B", "<p>• __Sale to __ at __: __</p>"},
      {"esp1", "OBS01600",
       "<p><b>Herd productivity</b></p><p>The plan's herd sells __ pigs per sow a year. Its growers convert feed to live weight at __, and the whole herd, sows, gilts and boars included, at __ (feed eaten per unit of live-weight gain).</p><p>Well-run herds sell 22 to 26 pigs per sow a year; a lower figure points at litter size, weaning age or losses.</p>"},
      {"esp1", "OBS01800",
       "<p>The plan buys __ replacement gilts a year at __ __ each, although a female grower group could supply them.</p><p>Buying stays the better choice while a bought gilt costs between __ __ and __ __; outside that range rearing your own gilts from the female group pays better.</p>"},
      {"esp1", "OBS01900",
       "<p>The plan rears its own replacement gilts, __ a year, and buys none.</p><p>It would buy __ a year only at a price below __ __ each (all prices in __); above that, rearing them pays better.</p>"},
      {"esp1", "OBS11100",
       "<p>The plan's net revenue is negative, __ a year (in __), but the loss is smaller than the other overheads: the piggery covers its running costs and part of the overheads.</p><p>Review the overheads and the cost of capital before expanding.</p>"},
      {"esp1", "OBS11200",
       "<p>The plan's net revenue is negative, __ a year (in __), and the loss is larger than the other overheads: even without them the piggery would not cover its costs at these prices.</p><p>Review the sale prices, the feed costs and the herd's performance before investing further.</p>"},
      {"esp1", "OBS11400",
       "<p>The plan loses __ (in __) a year, with the herd held at its minimum of __ sows, although each sow more would return __ (in __) a year.</p><p>Another resource stops the herd from growing to where it would pay; the notes that follow name it.</p>"},
      {"esp1", "OBS11500",
       "<p>Each sow added to the herd would return __ a year, but the plan is held at the minimum herd size of __ sows (money in __).</p><p>Another resource stops the herd from growing; the notes that follow name it.</p>"},
      {"esp1", "OBS11700",
       "<p>Your piggery has no dry sow stalls, yet one stall would return __ a year in the plan.</p><p>Consider installing stalls, or pens for dry sows, in space you already have.</p>"},
      {"esp1", "OBS11800",
       "<p>The design has no dry sow stalls, yet each one would return __ a year in the plan.</p><p>Consider including dry sow stalls in the design.</p>"},
      {"esp1", "OBS12300",
       "<p>The plan uses all the capital available to it. In an existing piggery more working capital for stock and feed would raise net revenue.</p>"},
      {"esp1", "OBS12400",
       "<p>Each extra dollar of capital in the new design would return __ __ a year at the margin, more than the plan earns on average on its capital.</p><p>Raising the capital available for the design would pay.</p>"},
      {"esp1", "OBS12500",
       "<p>One more sow in your piggery would add __ __ a year to net revenue. The herd is held by another resource; relaxing that limit lets the herd grow.</p>"},
      {"esp1", "OBS12600",
       "<p>One more sow in the new design would add __ __ a year to net revenue. Housing or labour holds the herd; a design with more of it would carry more sows.</p>"},
      {"esp1", "OBS12800",
       "<p>Every dry sow stall of your piggery returns __ __ a year at the margin. The dry sows already overflow into pens, or there is no spare floor for them, so more stalls would pay.</p>"},
      {"esp1", "OBS12900",
       "<p>Every dry sow stall of your piggery returns __ __ a year at the margin, and your dry sows are not kept in pens.</p><p>Housing some dry sows in pens on spare floor would let the herd grow without new stalls.</p>"},
      {"esp1", "OBS13100",
       "<p>Every dry sow stall of the new design returns __ __ a year at the margin. The dry sows already go into pens, or there is no spare floor, so the design should have more stalls.</p>"},
      {"esp1", "OBS13200",
       "<p>Every dry sow stall of the new design returns __ __ a year at the margin, while the design has spare grower floor.</p><p>Pens for dry sows on that floor could take the place of extra stalls.</p>"},
      {"esp1", "OBS13300",
       "<p>Each farrowing pen of your piggery returns __ __ a year at the margin: the farrowing pens limit the herd.</p><p>Shortening the time a sow occupies a farrowing pen by a day would be worth about __ __ a year across all the pens.</p>"},
      {"esp1", "OBS13400",
       "<p>Each farrowing pen of the new design returns __ __ a year at the margin: the farrowing pens limit the herd.</p><p>A day less of occupancy in every pen would be worth about __ __ a year; more pens in the design would pay.</p>"},
      {"esp1", "OBS13500",
       "<p>Permanent labour is fully used: each man-day more would return __ __, so more permanent or casual labour would pay.</p>"},
      {"esp1", "OBS13700",
       "<p>The weaner floor of your piggery is fully used: each __ more would return __ __ a year.</p>"},
      {"esp1", "OBS13800",
       "<p>The weaner floor of the new design is fully used: each __ more would return __ __ a year.</p><p>A day less that the weaners spend on that floor would be worth about __ __ a year.</p>"},
      {"esp1", "OBS13900",
       "<p>The grower and finisher floor of your piggery is fully used: each __ more would return __ __ a year.</p>"},
      {"esp1", "OBS14000",
       "<p>The grower and finisher floor of the new design is fully used: each __ more would return __ __ a year.</p>"},
      {"esp1", "OBS14100", "<p>The plan employs no permanent labour: all its work is done by casual labour.</p>"},
      {"esp1", "OBS14200",
       "<p>Permanent labour returns less than it costs: each man-day returns __ __ at the margin.</p><p>Fewer permanent staff, with casual help at busy times, would raise net revenue.</p>"},
      {"esp1", "OBS14300",
       "<p>Capital in the new design (money in __) earns less at the margin than on average: each extra __1 would return __, against __ __ on average.</p><p>Build only what returns more than its cost; every __ spent beyond that lowers the return on the whole investment.</p>"},
      {"esp1", "OBS14400",
       "<p>Some sale options were not eligible for the plan; a better sale may be among them.</p>"},
      {"esp1", "OBS14500",
       "<p>The plan carries sale constraints (least or most sales to a buyer); its net revenue includes what they cost.</p>"},

      // ---- Recommendations.
      {"esp2", "*PRINT HEADER",
       "<h2>Recommended strategies for the piggery</h2><p>Changes that would raise the plan's net revenue, each offered for you to accept or reject.</p>"},
      {"esp2", "REC02100",
       "<p>The plan keeps exactly the minimum herd of __ sows, yet each sow more would return __ a year (in __).</p><p>Relax the limits that stop the herd from growing. Do you accept this recommendation?</p>"},
      {"esp2", "REC02200",
       "<p>House some dry sows in pens on spare floor instead of adding stalls: the stalls limit the herd and the dry sows are not yet kept in pens.</p><p>Do you accept this recommendation?</p>"},
      {"esp2", "REC02300",
       "<p>Employ less permanent labour and use casual labour at busy times: permanent labour returns less than it costs.</p><p>Do you accept this recommendation?</p>"},
      {"esp2", "REC02400",
       "<p>Invest less capital in the new design: the last dollar invested returns __, below the average return of __ a dollar.</p><p>Do you accept this recommendation?</p>"},
      {"esp2", "REC21000",
       "<p>The plan uses __ % of the __ available.</p><p>Do you want to relax this constraint (make more of it available)?</p>"},
      {"esp2", "REC21100A",
       "<p><b>Constraints chosen for relaxing</b></p><p>Each with the ratio of its use to that of the first constraint left unchanged (or the least used): how far it can be raised before that one limits the plan.</p>"},
      {"esp2", "REC21100B", "<p>• __: ratio __</p>"},
      {"esp2", "REC21100C", "<p>Do you want the new levels of these constraints worked out?</p>"},
      {"esp2", "REC21150A", "<p><b>New levels of the chosen constraints</b></p>"},
      {"esp2", "REC21150B", "<p>• __: new level __, with __ days in place</p>"},
      {"esp2", "REC21150C",
       "<p>Days in place apply to the farrowing pens (the days each sow may then occupy a pen) and to the weaner floor (the days each weaner may then stay); they read 0 for the other constraints.</p><p>Enter the new levels on the piggery's screens and run the optimiser again to see the new plan.</p>"},
      {"esp2", "ROBS21300",
       "<p>Every resource is used to at least __ % and the plan earns __ a year; every sale option is eligible and no sale constraints apply.</p><p>The plan is the best this piggery can do with its present resources and prices.</p>"},
      {"esp2", "REC21400",
       "<p>Every resource is used to at least __ % and the plan earns __ a year, but some sale options were not eligible.</p><p>Make the other sale options eligible and run the optimiser again. Do you accept this recommendation?</p>"},
      {"esp2", "REC21500",
       "<p>The plan earns __ a year, leaves some resources used below __ %, and some sale options were not eligible.</p><p>Make the other sale options eligible and run the optimiser again. Do you accept this recommendation?</p>"},
      {"esp2", "REC21600",
       "<p>Every resource is used to at least __ % and the plan earns __ a year, within the sale constraints you set.</p><p>Review whether the sale constraints are still needed. Do you accept this recommendation?</p>"},
      {"esp2", "REC21700",
       "<p>The plan earns __ a year within the sale constraints you set, and leaves some resources used below __ %.</p><p>Review whether the sale constraints are still needed. Do you accept this recommendation?</p>"},
      {"esp2", "ROBS22100A",
       "<p><b>History of the plans analysed</b> (net revenue in __ a year, return in __ per __100 of capital, change from the plan before in %)</p>"},
      {"esp2", "ROBS22100B", "<p>• __: net revenue __, return __, change __ %</p>"},
      {"esp2", "ROBS22200",
       "<p>No further conclusion can be drawn for this plan. Change the resources or prices you are least sure of and run the optimiser again to compare the plans.</p>"},
  };
  return texts;
}

#undef PX_ROW

}  // namespace database
