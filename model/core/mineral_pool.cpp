#include "model/core/mineral_pool.h"

namespace sidra {

void TPool::Add(const std::string& description, double amount) {
  transactions_.push_back({description, amount});
  total_ += amount;
}

double TPool::TakeAll(const std::string& description) {
  double all = total_;
  Remove(description, all);
  return all;
}

}  // namespace sidra
