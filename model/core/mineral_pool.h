#pragma once
// A mineral pool: a named ledger of the day's intakes and outputs of one mineral, whose remainder is
// the non-obligatory loss. Model initialisation makes four ("Phosphorous", "Sodium", "Potassium",
// "Magnesium"); the balance steps book into them.

#include <string>
#include <utility>
#include <vector>

namespace sidra {

struct TTransaction {
  std::string description;
  double amount = 0;
};

class TPool {
public:
  explicit TPool(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void Add(std::string description, double amount);
  void Remove(std::string description, double amount) { Add(std::move(description), -amount); }
  double Total() const { return total_; }
  double TakeAll(std::string description);
  void Clear() { total_ = 0; }  // the transactions stay listed
  int LastIndex() const { return static_cast<int>(transactions_.size()) - 1; }
  const std::vector<TTransaction>& Transactions() const { return transactions_; }

private:
  std::string name_;
  double total_ = 0;
  std::vector<TTransaction> transactions_;
};

}  // namespace sidra
