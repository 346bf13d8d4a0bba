#include "bill/price_list.h"

#include "bill/quantity.h"
#include "checks/page_checks.h"
#include "model/fan_coil.h"
#include "model/no_result.h"
#include "model/numbers.h"
#include "model/quoted_text.h"

namespace acfee {

namespace {

struct FeeName {
  std::string_view english;
  std::string_view chinese;  // the result page's caption
};

// The exact value of a fee text's leading number, or why a bill cannot charge it.
std::variant<Decimal, MonthReason> fee_value(std::string_view text, FeeName name) {
  const auto value = leading_decimal(text);
  const std::string quoted = quoted_text(text);
  if (!value || value->scale > price_decimals) {
    const std::string decimals = std::to_string(price_decimals);
    return MonthReason{
        std::string(name.english) + " " + quoted + " has more than " + decimals + " decimals",
        std::string(name.chinese) + quoted + "的小数超过 " + decimals + " 位"};
  }
  if (value->negative()) {
    return MonthReason{std::string(name.english) + " " + quoted +
                           " is negative: a bill cannot charge less than "
                           "nothing",
                       std::string(name.chinese) + quoted + "为负数：账单不能收取负的金额"};
  }
  return *value;
}

void reject(ModelPrices& model, std::string english, std::string chinese) {
  model.rejection = std::move(english);
  model.rejection_chinese = std::move(chinese);
}

struct PowerColumn {
  const std::string* text;
  std::string_view name;
  std::string_view caption;
};

// The decimal value of a power's text (its leading number, which check_fpcs has seen is the
// whole text); false, with the model rejected, when bills cannot count its kWh exactly.
bool power_value(const PowerColumn& power, ModelPrices& model, Decimal& out) {
  const auto value = leading_decimal(*power.text);
  if (!value || value->scale > price_decimals) {
    const std::string found = quoted_text(trimmed(*power.text));
    const std::string decimals = std::to_string(price_decimals);
    reject(model,
           std::string(power.name) + " " + found + " has more than " + decimals + " decimals",
           std::string(power.caption) + found + "的小数超过 " + decimals + " 位");
    return false;
  }
  out = *value;
  return true;
}

void price(ModelPrices& model, const ModelRow& row, const BillFees& fees) {
  if (!row.malformed.empty()) {
    reject(model, row.malformed,
           row.malformed_chinese.empty() ? row.malformed : row.malformed_chinese);
    return;
  }
  const FanCoilTexts& texts = row.texts;
  const CheckResult check = check_fpcs(
      {texts.model_name, texts.high_power_kw, texts.middle_power_kw, texts.low_power_kw});
  if (!check.accepted) {
    reject(model, check.message, check.message);
    return;
  }
  const std::array<PowerColumn, 3> powers{{
      {&texts.high_power_kw, "high-power-kw", "高档换热功率"},
      {&texts.middle_power_kw, "middle-power-kw", "中档换热功率"},
      {&texts.low_power_kw, "low-power-kw", "低档换热功率"},
  }};
  for (std::size_t i = 0; i < powers.size(); ++i) {
    if (!power_value(powers[i], model, model.powers_kw[i])) return;
  }
  const auto computed = compute_fan_coil_prices(fan_coil_inputs_from_texts(texts),
                                                leading_number(fees.usage_fee_text),
                                                leading_number(fees.base_fee_text), fees.mode);
  if (const auto* reason = std::get_if<NoResult>(&computed)) {
    reject(model, std::string(no_result_message(*reason)), std::string(no_result_message(*reason)));
    return;
  }
  const FanCoilPrices& prices = std::get<FanCoilPrices>(computed);
  const std::array<double, 4> values{prices.high_time_price, prices.middle_time_price,
                                     prices.low_time_price, prices.monthly_base_fee};
  for (std::size_t i = 0; i < values.size(); ++i) {
    model.price_texts[i] = format_price(values[i]);
    const auto value = parse_decimal(model.price_texts[i]);
    if (!value) {
      reject(model, "the price " + model.price_texts[i] + " has more digits than a bill holds",
             "单价 " + model.price_texts[i] + " 的位数超过账单所能容纳的位数");
      return;
    }
    model.prices[i] = *value;
  }
}

}  // namespace

std::variant<BillFees, MonthReason> bill_fees(std::string usage_fee_text, std::string base_fee_text,
                                              BaseFeeMode mode) {
  auto usage = fee_value(usage_fee_text, {"the usage fee", "使用费"});
  if (auto* why = std::get_if<MonthReason>(&usage)) return std::move(*why);
  auto base = fee_value(base_fee_text, {"the base fee", "基本费"});
  if (auto* why = std::get_if<MonthReason>(&base)) return std::move(*why);
  return BillFees{std::move(usage_fee_text), std::move(base_fee_text), std::get<Decimal>(usage),
                  std::get<Decimal>(base), mode};
}

PriceList::PriceList(std::vector<ModelPrices> models) : models_(std::move(models)) {
  for (std::size_t i = 0; i < models_.size(); ++i) by_name_.emplace(models_[i].name, i);
}

const ModelPrices* PriceList::find(std::string_view name) const {
  const auto found = by_name_.find(trimmed(name));
  return found == by_name_.end() ? nullptr : &models_[found->second];
}

std::variant<PriceList, MonthReason> price_models(std::span<const ModelRow> rows,
                                                  const BillFees& fees) {
  std::vector<ModelPrices> models;
  models.reserve(rows.size());
  std::unordered_map<std::string_view, std::size_t> lines;
  for (const ModelRow& row : rows) {
    ModelPrices& model = models.emplace_back();
    model.name = std::string(trimmed(row.texts.model_name));
    model.line = row.line;
    price(model, row, fees);
    for (const std::string& text : model.price_texts) {
      if (text.starts_with('-')) {
        return MonthReason{"fan-coil model " + quoted_text(model.name) +
                               " would have the negative price " + text +
                               ": a bill cannot charge less than nothing",
                           "风机盘管型号" + quoted_text(model.name) + "的单价将为负数 " + text +
                               "：账单不能收取负的金额"};
      }
    }
  }
  for (const ModelPrices& model : models) {
    if (model.name.empty()) continue;
    const auto [first, added] = lines.emplace(model.name, model.line);
    if (!added) {
      const std::string lines_named[] = {std::to_string(first->second), std::to_string(model.line)};
      return MonthReason{"fan-coil model " + quoted_text(model.name) + " is named on lines " +
                             lines_named[0] + " and " + lines_named[1] + " of the models table",
                         "风机盘管型号" + quoted_text(model.name) + "在型号表的第 " +
                             lines_named[0] + " 行和第 " + lines_named[1] + " 行重复出现"};
    }
  }
  return PriceList(std::move(models));
}

}  // namespace acfee
