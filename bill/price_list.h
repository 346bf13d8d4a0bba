#pragma once
// The prices a month's bills charge. The two fees are the texts the result page shows (the
// "0.00#" texts of the computed fees, or what was agreed and typed over them), taken at their
// exact decimal value. Each fan-coil model is priced as its price page would price it: the
// model's row judged by check_fpcs, its prices computed from the fee texts and written in the
// "0.00#" form, and those texts are what its items are charged.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "bill/decimal.h"
#include "bill/month_reason.h"
#include "model/base_fee_mode.h"
#include "model/field_texts.h"

namespace acfee {

struct BillFees {
  std::string usage_fee_text;  // yuan per kWh
  std::string base_fee_text;   // yuan per month, per kW or per square metre
  Decimal usage_fee;           // the exact value of each text's leading number
  Decimal base_fee;
  BaseFeeMode mode = BaseFeeMode::ByEnergy;
};

// The fees from their texts, or why no bill can charge them: a negative fee (a bill cannot
// charge less than nothing), or one with more decimals than a price keeps.
std::variant<BillFees, MonthReason> bill_fees(std::string usage_fee_text, std::string base_fee_text,
                                              BaseFeeMode mode);

// The most decimals of a fee or a power that bills reckon with exactly.
inline constexpr int price_decimals = 6;

// One row of the models table: the fan-coil page's four texts and the row's line in the file.
struct ModelRow {
  std::size_t line = 0;
  FanCoilTexts texts;
  std::string malformed;  // why the reader could not take the row whole; empty when it could
  std::string malformed_chinese;  // the same in Chinese
};

struct ModelPrices {
  std::string name;               // the model text without blanks at its ends
  std::size_t line = 0;           // its row in the models table
  std::string rejection;          // the page's message, or why it has no prices; empty when priced
  std::string rejection_chinese;  // the same in Chinese, for a usage table headed in Chinese
  // The price page's "0.00#" texts and their values: high, middle and low per hour, then the
  // monthly base fee.
  std::array<std::string, 4> price_texts;
  std::array<Decimal, 4> prices;
  // The decimal values of the three powers' texts, kW: an hour at a speed counts that many kWh.
  std::array<Decimal, 3> powers_kw;

  [[nodiscard]] bool priced() const { return rejection.empty(); }
};

enum class Speed : std::size_t { high = 0, middle = 1, low = 2 };
inline constexpr std::size_t monthly_base_fee_index = 3;

class PriceList {
 public:
  PriceList() = default;
  explicit PriceList(std::vector<ModelPrices> models);
  // The index looks into the models' own names, which a move keeps in place and a copy would not.
  PriceList(const PriceList&) = delete;
  PriceList& operator=(const PriceList&) = delete;
  PriceList(PriceList&&) = default;
  PriceList& operator=(PriceList&&) = default;

  // The model whose name is `name` less blanks at its ends, or nullptr.
  [[nodiscard]] const ModelPrices* find(std::string_view name) const;
  [[nodiscard]] const std::vector<ModelPrices>& models() const { return models_; }

 private:
  std::vector<ModelPrices> models_;
  std::unordered_map<std::string_view, std::size_t> by_name_;
};

// Every model priced, in the table's order; or why the table cannot price a month: a model
// named on two rows, or a price that would be negative.
std::variant<PriceList, MonthReason> price_models(std::span<const ModelRow> rows,
                                                  const BillFees& fees);

}  // namespace acfee
