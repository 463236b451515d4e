/*
 * Copies one client's row, ingredient supply, diet specifications and saved diets to another
 * client code. CopyFeedClient settles the target first, then copies the supply, the specifications
 * and the diets, and keeps going past those that fail so that it can name them at the end. A
 * specification travels through two editors in CopyDietSpec: one reads the latest version from the
 * source, the other saves it under the target.
 */
#include "frontend/feeds/engine/clientcopy.h"

#include "database/feeds/dietspec.h"
#include "database/feeds/feedprocs.h"
#include "database/feeds/feedtab.h"
#include "frontend/feeds/engine/specedit.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace feeds {

namespace {

// Codes A, B and C give "A, B, C"; an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& codes) {
  std::string text;
  for (const std::string& c : codes) text += (text.empty() ? "" : ", ") + c;
  return text;
}

}  // namespace

double CopyDietSpec(const std::string& sourceClient, const std::string& specCode, const std::string& targetClient,
                    TMemoryLists& lists, const std::string& name, const std::string& sortCode) {
  if (!FeedClientExists(targetClient)) {
    dialogs::MessageDlg("Client not found", dialogs::mtError, dialogs::mbCancel);
    return 0;
  }
  const double link = LatestSpecLink(specCode, sourceClient);
  if (link <= 0) return 0;
  TDietSpecEditor source;
  if (!source.InitUnit(sourceClient, false, lists, link)) return 0;
  // From here the specification is held in memory, so changing its ClientCode redirects the save
  // and leaves the source's version as it is.
  TDietSpecPtr spec = source.BuildDietSpec();
  spec->ClientCode = targetClient;
  TDietSpecEditor target;
  target.DSInitFromMemory(*spec, false, lists);
  target.NewSpecSortCode = sortCode;
  target.DietSpecName = name;
  // The false asks for a new version instead of a replacement. A failed save gives 0, which the
  // caller counts as not copied.
  return target.SaveDietSpec(spec->DietSpecCode, false) ? target.DietSpecLink : 0;
}

TClientCopyReport CopyFeedClient(const std::string& sourceClient, std::string targetClient, TMemoryLists& lists) {
  TClientCopyReport report;
  if (targetClient.empty() &&
      (!dialogs::InputQuery("Copy Client", "Enter Client Code to copy to?", targetClient) || targetClient.empty()))
    return report;

  auto client = CreateFeedTable("client");
  if (!client->FindKey({targetClient})) {
    if (!client->FindKey({sourceClient})) {
      dialogs::MessageDlg("Client not found", dialogs::mtError, dialogs::mbCancel);
      return report;
    }
    // The second FindKey has moved the table to the source's row, and the fields are read from
    // there. AppendRecord takes its values by position, so the key comes first and the field names
    // must keep their order.
    std::vector<db::Variant> row{targetClient};
    for (const char* f : {"ClientSortCode", "ClientName", "ClientDescription", "ClientAddress", "ClientTown",
                          "ClientState", "ClientCountry", "ClientPostCode", "ClientPhoneNumber", "ClientFaxNumber"})
      row.push_back(client->FieldByName(f).AsString());
    client->AppendRecord(row);
  } else if (dialogs::MessageDlg("Client found. Are you sure (ingredient prices \r\nand supply will be replaced)?",
                                 dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbCancel) != dialogs::mrYes) {
    return report;
  }
  report.Copied = true;
  CopyIngredientSupply(sourceClient, targetClient);

  struct Entry {
    std::string code, name, sortCode;
  };
  // The codes are gathered into a list first, so no walk over a table is open while the copies add
  // rows to it. A null name column gives an empty name, as for the diets.
  auto rowsOf = [&sourceClient](const char* table, const char* code, const char* name, const char* sortCode) {
    std::vector<Entry> rows;
    auto t = CreateFeedTable(table);
    t->SetRange({sourceClient}, {sourceClient});
    for (t->First(); !t->Eof(); t->Next())
      rows.push_back({t->FieldByName(code).AsString(), name ? t->FieldByName(name).AsString() : std::string(),
                      t->FieldByName(sortCode).AsString()});
    return rows;
  };
  for (const Entry& s : rowsOf("dietspec", "DietSpecCode", "DietSpecName", "DietSpecSortCode")) {
    if (CopyDietSpec(sourceClient, s.code, targetClient, lists, s.name, s.sortCode) > 0)
      ++report.SpecsCopied;
    else
      report.SpecsNotCopied.push_back(s.code);
  }
  for (const Entry& d : rowsOf("diet", "DietCode", nullptr, "DietSortCode")) {
    if (CopySavedDiet(sourceClient, d.code, targetClient, d.sortCode))
      ++report.DietsCopied;
    else
      report.DietsNotCopied.push_back(d.code);
  }

  std::string summary = "Client " + sourceClient + " copied to " + targetClient + ": " +
                        rtl::IntToStr(report.SpecsCopied) + " diet specifications and " +
                        rtl::IntToStr(report.DietsCopied) + " saved diets.";
  if (!report.SpecsNotCopied.empty())
    summary += "\r\nDiet specifications not copied: " + Joined(report.SpecsNotCopied) + ".";
  if (!report.DietsNotCopied.empty()) summary += "\r\nSaved diets not copied: " + Joined(report.DietsNotCopied) + ".";
  dialogs::MessageDlg(
      summary,
      report.SpecsNotCopied.empty() && report.DietsNotCopied.empty() ? dialogs::mtInformation : dialogs::mtWarning,
      dialogs::mbOK);
  return report;
}

}  // namespace feeds
