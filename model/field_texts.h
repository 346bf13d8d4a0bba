#pragma once
// The field texts the calculations start from, exactly as they stand in the pages' fields, and
// how each becomes a number: leading_number for every figure, number_value for the staff wages.
// The wizard and acfee-calc both gather their inputs through these.

#include <array>
#include <string>

#include "model/fan_coil.h"
#include "model/numbers.h"
#include "model/unit_prices.h"

namespace acfee {

struct CostTexts {
  std::string cooling_pump_kw, chilled_pump_kw, cooling_tower_kw, chiller_input_kw, power_price;
  std::string staff_wages, work_days, operating_profit;
  std::string makeup_water, water_price;
  std::string depreciation, maintenance_fund, management_profit;
  std::string chiller_output_kw, served_area, metered_percent;
  BaseFeeMode base_fee_mode = BaseFeeMode::ByEnergy;
};

// Precondition: is_number(texts.staff_wages), as the labour page's check has made sure.
CostInputs cost_inputs_from_texts(const CostTexts& texts);

// One cost field: where its text stands and which input it becomes.
struct CostField {
  std::string CostTexts::*text;
  double CostInputs::*input;
};

// The sixteen cost fields in wizard order: page by page, on each page by field index.
extern const std::array<CostField, 16> cost_fields;

// read_number of each cost field's text, in the order of cost_fields.
using CostReadings = std::array<NumberReading, 16>;

// The same inputs as cost_inputs_from_texts, from fields already read.
CostInputs cost_inputs_from_readings(const CostReadings& readings, BaseFeeMode mode);

struct FanCoilTexts {
  std::string model_name, high_power_kw, middle_power_kw, low_power_kw;
};

FanCoilInputs fan_coil_inputs_from_texts(const FanCoilTexts& texts);

}  // namespace acfee
