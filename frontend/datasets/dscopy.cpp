#include "frontend/datasets/dscopy.h"

#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reccopy.h"
#include "platform/db/table.h"

namespace datasets {

namespace {

db::Variant Text(const std::string& s) { return db::Variant(s); }

}  // namespace

bool MultiClientSetting(shell::TPORVEXDMFM& dm) {
  db::Table& setup = dm.pxSetupTbl;
  if (!setup.Active()) setup.Open();
  if (setup.IsEmpty()) return false;
  return setup.FieldByName("Client").AsBoolean();
}

std::vector<std::string> ClientCodes() {
  db::Table clients("feeddata", "client");
  clients.SetIndexFieldNames("ClientCode");
  clients.Open();
  std::vector<std::string> codes;
  for (clients.First(); !clients.Eof(); clients.Next()) codes.push_back(clients.FieldByName("ClientCode").AsString());
  return codes;
}

std::optional<int64_t> ClientNumberOf(const std::string& clientCode) {
  db::Table clients("feeddata", "client");
  clients.Open();
  if (!clients.Locate("ClientCode", {Text(clientCode)})) return std::nullopt;
  return clients.FieldByName("CltNum").AsInteger();
}

std::string CopyNameTakenText(TCopyKind kind, const std::string& clientCode, const std::string& name) {
  const auto client = ClientNumberOf(clientCode);
  if (!client) return "";
  const bool optimiser = kind == TCopyKind::Optimiser;
  db::Table dataSets("pxwdata", optimiser ? "piggery" : "dataset");
  dataSets.Open();
  if (!dataSets.Locate(optimiser ? "CltNum;Code" : "CltNum;DataSet", {db::Variant(*client), Text(name)})) return "";
  const char* end = optimiser ? "!" : " !";
  return "Dataset " + name + " already exists for client " + clientCode + end + "\n\rPlease, enter another one" + end;
}

int64_t CopyCurrentDataSet(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, TCopyKind kind, int64_t cltNum,
                           const std::string& name) {
  return kind == TCopyKind::Optimiser ? shell::CopyTvxDataSetAs(dm, memory, cltNum, name)
                                      : shell::CopyDataSetAs(dm, memory, cltNum, name);
}

}  // namespace datasets
