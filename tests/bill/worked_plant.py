"""The worked example's plant as acfee-calc options, for the tests that bill a month against it."""

PLANT = ["--cooling-pump-kw", "30", "--chilled-pump-kw", "37", "--cooling-tower-kw", "11",
         "--chiller-input-kw", "200", "--power-price", "0.8", "--staff-wages", "24000",
         "--work-days", "30", "--operating-profit", "5000", "--makeup-water", "300",
         "--water-price", "3", "--depreciation", "10000", "--maintenance-fund", "3000",
         "--management-profit", "2000", "--chiller-output-kw", "700", "--served-area", "10000",
         "--metered-percent", "70"]
