// The row formats of the calculation sheet, printf-style with field widths in characters, and
// the signs and verdict words its judgements print. Texts are the sheet's own: ideographic
// spaces and full-width forms are part of them.
#pragma once

// Rows like this heading hold no conversion and print as they stand. Rows with % need one value
// per conversion, in order. A printf width is only a minimum: %6.1f prints 21.0 as "  21.0", and
// 10000.0 or more overflows and pushes the rest of the row right.
inline constexpr wchar_t kConcrete[] = L"コンクリート";
// kFcAllowable opens with eight ideographic spaces, matching the eight wide characters before Ｆc
// in kFc, so the two values stand in one column.
inline constexpr wchar_t kFc[] = L"　設計基準強度　Ｆc＝%6.1f(N/mm^2)";
inline constexpr wchar_t kFcAllowable[] = L"　　　　　　　　ｆc＝%6.1f(N/mm^2)";
inline constexpr wchar_t kGammaC[] = L"　単位体積重量　γc＝%6.1f(kN/m^3)";
inline constexpr wchar_t kSoil[] = L"土質定数";
inline constexpr wchar_t kGammaS[] = L"　単位体積重量　γs＝%6.1f(kN/m^3)";
inline constexpr wchar_t kPhi[] = L"　内部摩擦角　　φ ＝%6.1f(°)";
// Both wall friction angles print three decimals, while φ in kPhi prints one.
inline constexpr wchar_t kDelta[] = L"　壁面摩擦角　　δ ＝%6.3f(°)安定計算";
inline constexpr wchar_t kDeltaW[] = L"　　　　　　　　δw＝%6.3f(°)壁設計用";
// Two decimals, so a coefficient of 0.6 prints as "  0.60".
inline constexpr wchar_t kMu[] = L"　底面摩擦係数　μ  ＝%6.2f";
inline constexpr wchar_t kLoads[] = L"荷　　重";
inline constexpr wchar_t kSurcharge[] = L"　地表面載荷重　ｑ ＝%6.2f(kN/m^2)";
inline constexpr wchar_t kTopLoad[] = L"　頂部分布荷重　Ｐ ＝%6.2f(kN/m)";
inline constexpr wchar_t kTopMoment[] = L"　頂部曲げ荷重　Ｍ ＝%6.2f(kN･m/m)";
inline constexpr wchar_t kEarthPressureHead[] = L"1) 土圧の算定";
inline constexpr wchar_t kKA[] = L"　　安定計算用土圧係数　　　：KA＝%6.3f";
// The stability rows print φ and δ with two decimals, and the wall design rows kPhiDeltaW and
// kAlphaThetaW with three.
inline constexpr wchar_t kPhiDelta[] =
    L"　　内部摩擦角　　　　　　　：φ＝%6.2f°　　壁背面と土との壁面摩擦角：δ＝%6.2f°";
inline constexpr wchar_t kAlphaTheta[] =
    L"　　地表面と水平面のなす角度：α＝%6.2f°　　仮想背面と鉛直面との角度：θ＝%6.2f°";
inline constexpr wchar_t kPA[] =
    L"　　主働土圧　　PA ＝%6.3f×%6.1f×%6.3f^2／2　              ＝%6.2f(kN)";
// kPh and kPv take the force, an angle in degrees and the component. For example, 24.30×cos(20.00)
// prints 22.83.
inline constexpr wchar_t kPh[] =
    L"　　　　　　　　Ph ＝%6.2f×cos(%6.2f)　　　                  ＝%6.2f(kN)";
inline constexpr wchar_t kPv[] =
    L"　　　　　　　　Pv ＝%6.2f×sin(%6.2f)　　　                  ＝%6.2f(kN)";
// The surcharge row has no square and no halving: 0.300×10.0×3.000 = 9.00.
inline constexpr wchar_t kDPA[] =
    L"　　地表面載荷ΔPA ＝%6.3f×%6.1f×%6.3f　　                 ＝%6.2f(kN)";
inline constexpr wchar_t kDPh[] =
    L"　　　　　　　ΔPh ＝%6.2f×cos(%6.2f)　　　                  ＝%6.2f(kN)";
inline constexpr wchar_t kDPv[] =
    L"　　　　　　　ΔPv ＝%6.2f×sin(%6.2f)　　　                  ＝%6.2f(kN)";
inline constexpr wchar_t kWeightHead[] = L"2) 擁壁重量の算定";
// W1 takes four values, and W2, W3 and W4 five each; every row then ends with its result.
inline constexpr wchar_t kW1[] =
    L"　　壁板部分　　W1 ＝%6.1f× %6.3f×%6.3f ＋%6.2f　         ＝%6.2f(kN)";
inline constexpr wchar_t kW2[] =
    L"　　基礎部分　　W2 ＝%6.1f×(%6.3f×%6.3f ＋%6.3f×%6.3f)  ＝%6.2f(kN)";
inline constexpr wchar_t kW3[] =
    L"　　背 面 土　　W3 ＝%6.1f×(%6.3f＋%6.3f)＋%6.2f×%6.3f   ＝%6.2f(kN)";
inline constexpr wchar_t kW4[] =
    L"　　前 面 土　　W4 ＝%6.1f×(%6.3f＋%6.3f)＋%6.2f×%6.3f   ＝%6.2f(kN)";
inline constexpr wchar_t kW5[] =
    L"　　土　　圧　　W5 ＝%6.2f＋ %6.2f　　　                      ＝%6.2f(kN)";
// kSumW, kSumWResisting, kSumWE and kSumWER all take five addends, then the total.
inline constexpr wchar_t kSumW[] =
    L"　　　　　　　 ΣW ＝%6.2f＋ %6.2f＋%6.2f ＋%6.2f＋%6.2f   ＝%6.2f(kN)";
inline constexpr wchar_t kOverturnHead[] = L"3) 転倒の検討";
// Seven values: a force times a height over 3, a force times a height over 2, an added moment, and
// the total.
inline constexpr wchar_t kMo[] =
    L"　　転倒ﾓｰﾒﾝﾄ　 Mo ＝%6.2f×%6.3f/3＋%6.2f×%6.3f/2＋%6.2f ＝%6.2f(kN･m)";
// One resisting moment spans two rows. kMr takes three force and arm pairs (six values), and
// kMrCont two more pairs plus the total (five values). The continuation's leading spaces set its
// terms under those of the first row.
inline constexpr wchar_t kMr[] = L"　　抵抗ﾓｰﾒﾝﾄ　 Mr ＝%6.2f×%6.3f＋%6.2f×%6.3f＋%6.2f×%6.3f";
inline constexpr wchar_t kMrCont[] =
    L"　　　　     　    　     ＋%6.2f×%6.3f＋%6.2f×%6.3f      ＝%6.2f(kN･m)";
inline constexpr wchar_t kW3Resisting[] =
    L"　　背面土重量　W3'＝%6.1f×(%6.3f＋%6.3f)　　               ＝%6.2f(kN)";
// Six values: numerator, denominator, quotient, a comparison sign, the required factor with one
// decimal, and a verdict word. For example, 150.00 ／ 60.00 ＝ 2.50 ≧ 1.5 OK. The sign and verdict
// texts are the constants at the end of this file.
inline constexpr wchar_t kFo[] =
    L"　　転倒安全率　F  ＝%6.2f ／%6.2f　                ＝%6.2f  %s %3.1f(安全率)   %s";
inline constexpr wchar_t kSlidingHead[] = L"4) 滑動の検討";
inline constexpr wchar_t kRH[] =
    L"　　摩擦抵抗力　RH ＝%6.2f ×%6.3f　                          ＝%6.2f(kN)";
inline constexpr wchar_t kSumWResisting[] =
    L"　　　　　　　 ΣW'＝%6.2f＋ %6.2f＋%6.2f ＋%6.2f＋%6.2f   ＝%6.2f(kN)";
inline constexpr wchar_t kSumP[] =
    L"　　全水平力　 ΣP ＝%6.2f ＋%6.2f　                          ＝%6.2f(kN)";
// Same six-slot shape as kFo, so one argument list pattern serves both checks.
inline constexpr wchar_t kFs[] =
    L"　　滑動安全率　F  ＝%6.2f ／%6.2f                  ＝%6.2f  %s %3.1f(安全率)   %s";
inline constexpr wchar_t kOverturnStop[] = L"転倒安全率が 1.0 未満である";
inline constexpr wchar_t kBearingHead[] = L"5) 接地圧の検討";
// Three decimals for the position: (180.00－60.00)／100.00 prints 1.200.
inline constexpr wchar_t kResultant[] =
    L"　　合力作用位置 d ＝(%6.2f－%6.2f)／%6.2f　　               ＝ %6.3f(m)";
inline constexpr wchar_t kMeanPressure[] =
    L"　　平均接地圧　 q ＝%6.2f／%6.3f　　　                       ＝%6.1f(kN/m^2)";
// With B 3.000 and d 1.200, e = 3.000／2－1.200 = 0.300, and kEccentricityRatio then prints
// |0.300／3.000| = 0.100.
inline constexpr wchar_t kEccentricity[] =
    L"　　偏心　距離　 e ＝%6.3f／2－%6.3f　　                      ＝ %6.3f(m)";
inline constexpr wchar_t kEccentricityRatio[] =
    L"　　偏　心　率　e/B＝｜%6.3f／%6.3f｜　                       ＝ %6.3f";
// The two Xn rows use different formulas. This one with B 3.000 and ratio 0.100 gives
// 1.5×(1+1/0.6) = 4.00. kXnOutside with B 3.000 and e 0.800 gives 3×(1.500－0.800) = 2.10.
inline constexpr wchar_t kXnMiddleThird[] =
    L"　　中　立　軸　Xn ＝%6.3f/ 2 ×{1.0＋1／(6×%6.3f)}          ＝%6.2f(m)";
inline constexpr wchar_t kXnOutside[] =
    L"　　中　立　軸　Xn ＝3×(%6.3f／2－%6.3f)　                   ＝%6.2f(m)";
inline constexpr wchar_t kMrBearing[] =
    L"　　載荷重含む Mr ＝%6.2f×%6.3f＋%6.2f×%6.3f＋%6.2f×%6.3f";
// Six values: two factors, the edge pressure, a comparison sign, the allowable fe and a verdict.
// %2s leaves OK or NG unpadded because both are already two characters wide.
inline constexpr wchar_t kQL[] =
    L"　　左端接地圧　qL ＝%6.1f×%6.3f　            ＝%6.1f %s fe ＝%6.1f(kN/m^2) %2s";
inline constexpr wchar_t kQR[] =
    L"　　右端接地圧　qR ＝%6.1f×%6.3f　            ＝%6.1f %s fe ＝%6.1f(kN/m^2) %2s";
inline constexpr wchar_t kSectionHead[] = L"6) 断面の設計";
inline constexpr wchar_t kKAw[] = L"　　壁背面主動土圧係数　　　：KA＝%6.3f";
inline constexpr wchar_t kPhiDeltaW[] =
    L"　　内部摩擦角　　　　　　　：φ＝%6.3f°　　壁背面と土との壁面摩擦角：δ＝%6.3f°";
inline constexpr wchar_t kAlphaThetaW[] =
    L"　　地表面と水平面のなす角度：α＝%6.3f°　　壁背面と鉛直面のなす角度：θ＝%6.3f°";
inline constexpr wchar_t kStemHead[] = L"　 壁体部分";
// %7s right-aligns the bar name. %-4i left-aligns the spacing, so "(" stays put for spacings of up
// to four digits. ft is in kN/cm^2, not N/mm^2.
inline constexpr wchar_t kBars[] = L"　　配　　筋　　%7s-@%-4i(%5s)  ft ＝%6.1f(kN/cm^2)";
inline constexpr wchar_t kDimensions[] =
    L"　　断面寸法　　D  ＝%6.2f(cm)   d　＝%6.2f(cm)　 j　＝%6.2f(cm)";
// P1 squares the height and halves it, while P2 uses the height once; both are projected by the
// cosine of one angle.
inline constexpr wchar_t kP1[] =
    L"　　土圧荷重　　P1 ＝%6.3f×%6.2f×%6.3f^2／2×cos(%6.3f)   ＝%6.2f(kN)";
inline constexpr wchar_t kP2[] =
    L"　　　　　　　　P2 ＝%6.3f×%6.2f×%6.3f×cos(%6.3f)　      ＝%6.2f(kN)";
inline constexpr wchar_t kStemMoment[] =
    L"　　壁脚曲げ　　M  ＝%6.2f×(%6.2f/3＋%6.2f/2)＋%6.3f　     ＝%6.2f(kN･m)";
inline constexpr wchar_t kStemShear[] =
    L"　　せん断力　　Q  ＝%6.2f＋%6.2f　　　                       ＝%6.2f(kN)";
// Seven values: M, ft and j, the required area, a sign, the provided area and a verdict.
inline constexpr wchar_t kSteel[] =
    L"　　必要鉄筋量　at ＝%6.2f／%6.1f／%6.3f   ＝%6.2f  %2s  at ＝%6.2f(cm^2)   %2s";
// This formula row has no conversion. kStemBalanced starts with only ＝, so it continues this row,
// while kSlabBalanced names Ptb itself on one row.
inline constexpr wchar_t kBalancedFormula[] =
    L"　  釣合鉄筋比　Ptb＝0.5／(1＋ft/n･fc)･{ft/fc×(1＋γ･dc/d)－n･γ(1－dc/d)}";
// n prints with no decimals (%2.0f) and γ with one. The sign sits between Ptb and pt, and pt gets
// eight characters with four decimals.
inline constexpr wchar_t kStemBalanced[] =
    L"　  　　　　　　   ＝%6.4f [n ＝ %2.0f，γ ＝ %2.1f ]       %2s  pt ＝%8.4f       %2s";
inline constexpr wchar_t kShearStress[] =
    L"　  せん断応力　τ ＝%6.2f／%6.1f　         ＝%6.2f  %2s  fs ＝%6.2f(N/mm^2) %2s";
// %4.2f prints a slab length of 1.2 as 1.20.
inline constexpr wchar_t kToeHead[] = L"　 つまさき板 [ L1＝%4.2fm] 部分";
inline constexpr wchar_t kHeelHead[] = L"　 かかと板 [ L2＝%4.2fm] 部分";
// There are three opening forms of the slab moment: trapezoid, triangle at the free end and
// triangle at the stem. After them, kSlabMomentLoads subtracts two products, and
// kHeelMomentLoadsW5 subtracts a third before the total.
inline constexpr wchar_t kSlabMomentTrapezoid[] =
    L"　　曲げﾓｰﾒﾝﾄ　 M  ＝(2×%6.2f＋%6.2f)×%6.3f^2／6";
inline constexpr wchar_t kMomentTriangleAtFreeEnd[] =
    L"　　曲げﾓｰﾒﾝﾄ　 M  ＝%6.2f×%6.3f×(%6.3f－%6.3f／3)／2";
inline constexpr wchar_t kMomentTriangleAtStem[] = L"　　曲げﾓｰﾒﾝﾄ　 M  ＝%6.2f×%6.3f^2／6";
inline constexpr wchar_t kSlabMomentLoads[] =
    L"　　　　　　　        －%6.2f×%6.3f－%6.2f×%6.3f          ＝%6.2f(kN･m)";
inline constexpr wchar_t kHeelMomentLoadsW5[] =
    L"　　　　　　　        －%6.2f×%6.3f－%6.2f×%6.3f－%6.2f×%6.3f ＝%6.2f(kN･m)";
// Shear follows the same pattern: kSlabShearLoads subtracts two values and kHeelShearLoadsW5 three
// before the total.
inline constexpr wchar_t kSlabShearTrapezoid[] = L"　　せん断力　　Q  ＝(%6.2f＋%6.2f)×%6.3f／2";
inline constexpr wchar_t kSlabShearTriangle[] = L"　　せん断力　　Q  ＝%6.2f×%6.3f／2";
inline constexpr wchar_t kSlabShearLoads[] =
    L"　　　　　　　        －%6.2f－%6.2f　      　                ＝%6.2f(kN)";
inline constexpr wchar_t kHeelShearLoadsW5[] =
    L"　　　　　　　        －%6.2f－%6.2f－%6.2f　      　        ＝%6.2f(kN)";
inline constexpr wchar_t kSlabBalanced[] =
    L"　  釣合鉄筋比　Ptb＝%6.4f [n ＝ %2.0f，γ ＝ %2.1f ]       %2s  pt ＝%8.4f       %2s";
inline constexpr wchar_t kPressureCaption[] = L"   　接地圧 (kN/m^2)";
// The summary rows take a value, a sign, a limit and a verdict. kSummaryBearing prints its limit
// with %4.0f, so 150.0 appears as " 150".
inline constexpr wchar_t kSummaryOverturn[] = L"転倒の検討 　安全率　：%6.2f %s %3.1f %s";
inline constexpr wchar_t kSummarySliding[] = L"滑動の検討 　安全率　：%6.2f %s %3.1f %s";
inline constexpr wchar_t kSummaryBearing[] = L"接地圧の検討 接地圧　：%6.1f %s%4.0f %s";
// Only a ratio and one %s; that slot takes a RatioText string, which carries its own sign and
// limit of 1.0.
inline constexpr wchar_t kSummaryStem[] = L"壁筋の検討　 応力度比：%6.2f %s";
inline constexpr wchar_t kSummarySlab[] = L"底板の検討　 応力度比：%6.2f %s";
inline constexpr wchar_t kSeismicHead[] = L"7) 地震時の検討";
inline constexpr wchar_t kSeismicLoadsActing[] =
    L"　　地表面載荷重ｑと頂部曲げ荷重Ｍは地震時にも作用させ、ｑと前面土の慣性力は考えない";
inline constexpr wchar_t kSeismicPressureHeights[] =
    L"　　地震時土圧 PAE は H／3、地表面載荷による ΔPAE は H／2 の高さに作用させる";
inline constexpr wchar_t kSeismicNeedsPhi[] =
    L"地震時の検討は内部摩擦角(φ)を入力した場合に行います。";
inline constexpr wchar_t kModerateName[] = L"中地震時";
inline constexpr wchar_t kLargeName[] = L"大地震時";
// The %s takes kModerateName or kLargeName. kh prints with three decimals, for example 0.200.
inline constexpr wchar_t kLevelHead[] = L"　 %s（設計水平震度 kh＝%5.3f）";
// With kh 0.200, θ0 = tan^-1(0.200) prints 11.31.
inline constexpr wchar_t kTheta0[] =
    L"　　地震合成角　θ0 ＝tan^-1(%5.3f)　　                         ＝%6.2f°";
// kKEAFormula and kKEARoot hold no conversion. kKEA and kKEAw then each take the coefficient and
// four angles.
inline constexpr wchar_t kKEAFormula[] =
    L"　　KEA＝cos^2(φ－θ0－θ)／{cosθ0×cos^2θ×cos(θ＋θ0＋δ)×(1＋r)^2}";
inline constexpr wchar_t kKEARoot[] =
    L"　　 r ＝√{sin(φ＋δ)×sin(φ－α－θ0)／(cos(θ＋θ0＋δ)×cos(θ－α))}";
inline constexpr wchar_t kKEA[] =
    L"　　安定計算用　KEA ＝%6.3f [φ＝%6.2f°，δ＝%6.2f°，α＝%6.2f°，θ＝%6.2f°]";
inline constexpr wchar_t kKEAw[] =
    L"　　壁体設計用　KEAw＝%6.3f [φ＝%6.2f°，δ＝%6.2f°，α＝%6.2f°，θ＝%6.2f°]";
inline constexpr wchar_t kSeismicUnbounded[] =
    L"　　φ－α－θ0≦0 のため地震時土圧が定まらない：この検討は NG とする";
// The seismic force rows keep the shapes of kPA through kDPv, so the same argument order applies.
inline constexpr wchar_t kPAE[] =
    L"　　地震時土圧　 PAE＝%6.3f×%6.1f×%6.3f^2／2　             ＝%6.2f(kN)";
inline constexpr wchar_t kPAEh[] =
    L"　　　　　　　　PAEh＝%6.2f×cos(%6.2f)　　　                 ＝%6.2f(kN)";
inline constexpr wchar_t kPAEv[] =
    L"　　　　　　　　PAEv＝%6.2f×sin(%6.2f)　　　                 ＝%6.2f(kN)";
inline constexpr wchar_t kDPAE[] =
    L"　　地表面載荷 ΔPAE＝%6.3f×%6.1f×%6.3f　　                ＝%6.2f(kN)";
inline constexpr wchar_t kDPAEh[] =
    L"　　　　　　　ΔPAEh＝%6.2f×cos(%6.2f)　　　                 ＝%6.2f(kN)";
inline constexpr wchar_t kDPAEv[] =
    L"　　　　　　　ΔPAEv＝%6.2f×sin(%6.2f)　　　                 ＝%6.2f(kN)";
inline constexpr wchar_t kWs[] =
    L"　　壁体重量　　Ws ＝%6.1f× %6.3f×%6.3f　　　              ＝%6.2f(kN)";
// Four values, then the height with three decimals.
inline constexpr wchar_t kYs[] =
    L"　　壁体重心高　ys ＝%6.3f＋%6.3f×%6.3f／(3×%6.3f)　      ＝%6.3f(m)";
// kY2 and kY3 print moment and area to four decimals but the height to three.
inline constexpr wchar_t kY2[] =
    L"　　基礎重心高　y2 ＝%7.4f／%7.4f　　　                     ＝%6.3f(m)";
inline constexpr wchar_t kW3s[] =
    L"　　背面土重量　W3s＝%6.1f×(%6.3f＋%6.3f)　　               ＝%6.2f(kN)";
inline constexpr wchar_t kY3[] =
    L"　　背面土重心高 y3＝%7.4f／%7.4f　　　                     ＝%6.3f(m)";
// kh with three decimals, the four weights, then the force.
inline constexpr wchar_t kHE[] =
    L"　　水平慣性力　HE ＝%5.3f×(%6.2f＋%6.2f＋%6.2f＋%6.2f)　  ＝%6.2f(kN)";
// kMHE opens a parenthesis that kMHECont closes. Each row takes two weight and height pairs (kh
// leads the first row), and the continuation adds the total.
inline constexpr wchar_t kMHE[] = L"　　慣性力ﾓｰﾒﾝﾄ MHE＝%5.3f×(%6.2f×%6.3f＋%6.2f×%6.3f";
inline constexpr wchar_t kMHECont[] =
    L"　　　　　　　　　　　＋%6.2f×%6.3f＋%6.2f×%6.3f)　       ＝%6.2f(kN･m)";
// kMoE takes two force and height pairs. kMoECont adds two moments and the total.
inline constexpr wchar_t kMoE[] = L"　　転倒ﾓｰﾒﾝﾄ　 MoE＝%6.2f×%6.3f/3＋%6.2f×%6.3f/2";
inline constexpr wchar_t kMoECont[] =
    L"　　　　　　　　　　　＋%6.2f＋%6.2f　　                      ＝%6.2f(kN･m)";
inline constexpr wchar_t kW5E[] =
    L"　　土　　圧　　W5E＝%6.2f＋ %6.2f　　　                      ＝%6.2f(kN)";
inline constexpr wchar_t kSumWE[] =
    L"　　　　　　　 ΣWE＝%6.2f＋ %6.2f＋%6.2f ＋%6.2f＋%6.2f   ＝%6.2f(kN)";
inline constexpr wchar_t kSumWER[] =
    L"　　　　　　　ΣWE'＝%6.2f＋ %6.2f＋%6.2f ＋%6.2f＋%6.2f   ＝%6.2f(kN)";
inline constexpr wchar_t kMrE[] = L"　　抵抗ﾓｰﾒﾝﾄ　 MrE＝%6.2f×%6.3f＋%6.2f×%6.3f＋%6.2f×%6.3f";
inline constexpr wchar_t kMrER[] = L"　　載荷重除く MrE'＝%6.2f×%6.3f＋%6.2f×%6.3f＋%6.2f×%6.3f";
inline constexpr wchar_t kRHE[] =
    L"　　摩擦抵抗力　RHE＝%6.2f ×%6.3f　                          ＝%6.2f(kN)";
inline constexpr wchar_t kSumPE[] =
    L"　　全水平力　 ΣPE＝%6.2f ＋%6.2f ＋%6.2f　                 ＝%6.2f(kN)";
// The seismic edge pressure rows carry no verdict; the check against qu is made once in kQmaxE.
inline constexpr wchar_t kQLE[] = L"　　左端接地圧　qL ＝%6.1f×%6.3f　            ＝%6.1f(kN/m^2)";
inline constexpr wchar_t kQRE[] = L"　　右端接地圧　qR ＝%6.1f×%6.3f　            ＝%6.1f(kN/m^2)";
// The factor has one decimal: 3.0×150.0 prints 450.0.
inline constexpr wchar_t kQu[] = L"　　極限支持力　qu ＝%4.1f×%6.1f　              ＝%6.1f(kN/m^2)";
inline constexpr wchar_t kQmaxE[] =
    L"　　最大接地圧　qmax                             ＝%6.1f %s qu ＝%6.1f(kN/m^2) %2s";
// With Fc 21.0 and fs 0.70 this prints 2×21.0／3＝14.00 and 1.5×0.70＝1.05. kLargeAllowables prints
// Fc as it is.
inline constexpr wchar_t kModerateAllowables[] =
    L"　　短期許容応力度　fc ＝2×%4.1f／3＝%6.2f(N/mm^2)　fs ＝1.5×%5.2f＝%6.2f(N/mm^2)";
inline constexpr wchar_t kLargeAllowables[] =
    L"　　材料強度　　　　fc ＝%4.1f(N/mm^2)　　　　　 fs ＝1.5×%5.2f＝%6.2f(N/mm^2)";
inline constexpr wchar_t kModerateBarStress[] = L"　　　　　　　　　ft ＝鉄筋表の短期許容応力度";
inline constexpr wchar_t kLargeBarStress[] = L"　　　　　　　　　ft ＝鉄筋表の降伏点";
inline constexpr wchar_t kP1E[] =
    L"　　土圧荷重　　P1E＝%6.3f×%6.2f×%6.3f^2／2×cos(%6.3f)   ＝%6.2f(kN)";
inline constexpr wchar_t kP2E[] =
    L"　　　　　　　　P2E＝%6.3f×%6.2f×%6.3f×cos(%6.3f)　      ＝%6.2f(kN)";
// kStemMomentE continues into kStemMomentECont, which adds two kh×weight×arm terms and the total.
inline constexpr wchar_t kStemMomentE[] = L"　　壁脚曲げ　　M  ＝%6.2f×(%6.2f/3＋%6.2f/2)＋%6.3f";
inline constexpr wchar_t kStemMomentECont[] =
    L"　　　　　　　　＋%5.3f×%6.2f×%6.3f＋%5.3f×%6.2f×%6.3f  ＝%6.2f(kN･m)";
inline constexpr wchar_t kStemShearE[] =
    L"　　せん断力　　Q  ＝%6.2f＋%6.2f＋%5.3f×(%6.2f＋%6.2f)　  ＝%6.2f(kN)";
inline constexpr wchar_t kBarUnusable[] =
    L"　　　　　　　　鉄筋表の値が 0 か長期許容応力度未満のため、この部材は NG とする";
// The %s takes the level name, as in kLevelHead.
inline constexpr wchar_t kLevelSummaryHead[] = L"　 %sの判定";
inline constexpr wchar_t kPageConventions[] =
    L"　　ｑとＭは地震時も作用、ｑと前面土は慣性力なし、PAE は H／3、ΔPAE は H／2 に作用";
// A row of the printed seismic table: the name of its quantity, the formula (printf-style
// where it quotes a value of the case), the unit, and the rest of a formula too long for one
// line, which continues on the next line beside the row's cells.
struct PageRow {
    const wchar_t* name;
    // Only kRowFoE, kRowFsE, kRowQmax, kRowSteel and kRowBalanced hold conversions here and need
    // their values formatted in; the other formulas print as they stand.
    const wchar_t* formula;
    const wchar_t* unit;
    // Defaults to empty, so rows built from three texts have no continuation line. Only kRowMHE,
    // kRowMrE, kRowMrER and kRowStemM set it.
    const wchar_t* more = L"";
};
// An empty unit marks a quantity without a unit.
inline constexpr PageRow kRowKh{L"水平震度", L"kh", L""};
inline constexpr PageRow kRowTheta0{L"地震合成角", L"θ0＝tan^-1(kh)", L"(°)"};
inline constexpr PageRow kRowKEA{L"安定計算用", L"KEA （θ＝0，δ）", L""};
inline constexpr PageRow kRowKEAw{L"壁体設計用", L"KEAw（θw，δwE）", L""};
inline constexpr PageRow kRowPAEh{L"地震時土圧", L"PAEh＝KEA×γs×H^2／2×cosδ", L"(kN)"};
inline constexpr PageRow kRowPAEv{L"　鉛直成分", L"PAEv＝KEA×γs×H^2／2×sinδ", L"(kN)"};
inline constexpr PageRow kRowDPAEh{L"地表面載荷", L"ΔPAEh＝KEA×(ｑ－ｑd)×H×cosδ", L"(kN)"};
inline constexpr PageRow kRowDPAEv{L"　鉛直成分", L"ΔPAEv＝KEA×(ｑ－ｑd)×H×sinδ", L"(kN)"};
inline constexpr PageRow kRowWs{L"壁体重量", L"Ws＝γc×(T1＋T2)／2×Hs", L"(kN)"};
inline constexpr PageRow kRowYs{L"壁体重心高", L"ys＝D2＋Hs･(T2＋2･T1)／(3･(T1＋T2))", L"(m)"};
inline constexpr PageRow kRowY2{L"基礎重心高", L"y2＝ΣA･y／A2", L"(m)"};
inline constexpr PageRow kRowW3s{L"背面土重量", L"W3s＝γs×(A31＋A32＋A33＋A34)", L"(kN)"};
inline constexpr PageRow kRowY3{L"背面土重心", L"y3＝ΣA･y／A3", L"(m)"};
inline constexpr PageRow kRowHE{L"水平慣性力", L"HE＝kh×(Ws＋P＋W2＋W3s)", L"(kN)"};
inline constexpr PageRow kRowMHE{L"慣性力ﾓｰﾒﾝﾄ", L"MHE＝kh×(Ws･ys＋P･(H1＋H2)", L"(kN･m)",
                                 L"＋W2･y2＋W3s･y3)"};
inline constexpr PageRow kRowMoE{L"転倒ﾓｰﾒﾝﾄ", L"MoE＝PAEh･H／3＋ΔPAEh･H／2＋MHE＋M", L"(kN･m)"};
inline constexpr PageRow kRowSWE{L"鉛直力", L"ΣWE＝W1＋W2＋W3＋W4＋PAEv＋ΔPAEv", L"(kN)"};
inline constexpr PageRow kRowMrE{L"抵抗ﾓｰﾒﾝﾄ", L"MrE＝W1･x1＋W2･x2＋W3･x3", L"(kN･m)",
                                 L"＋W4･x4＋W5E･B"};
inline constexpr PageRow kRowMrER{L"載荷重除く", L"MrE'＝W1･x1＋W2･x2＋W3s･x3'", L"(kN･m)",
                                  L"＋W4･x4＋W5E･B"};
inline constexpr PageRow kRowFoE{L"転倒安全率", L"FoE＝MrE'／MoE　（判定値 %3.1f）", L""};
inline constexpr PageRow kRowSWER{L"載荷重除く", L"ΣWE'＝W1＋W2＋W3s＋W4＋PAEv＋ΔPAEv", L"(kN)"};
inline constexpr PageRow kRowSPE{L"全水平力", L"ΣPE＝PAEh＋ΔPAEh＋HE", L"(kN)"};
inline constexpr PageRow kRowFsE{L"滑動安全率", L"FsE＝ΣWE'×μ／ΣPE（判定値 %3.1f）", L""};
inline constexpr PageRow kRowD{L"合力位置", L"d＝(MrE－MoE)／ΣWE", L"(m)"};
inline constexpr PageRow kRowE{L"偏心距離", L"e＝B／2－d", L"(m)"};
inline constexpr PageRow kRowQL{L"左端接地圧", L"qL", L"(kN/m^2)"};
inline constexpr PageRow kRowQR{L"右端接地圧", L"qR", L"(kN/m^2)"};
// Two conversions: the factor with one decimal and qu.
inline constexpr PageRow kRowQmax{L"最大接地圧", L"qmax≦qu＝%3.1f×fe＝%6.1f", L"(kN/m^2)"};
inline constexpr PageRow kRowFc{L"許容応力度", L"fc（2×Fc／3，Fc）", L"(N/mm^2)"};
inline constexpr PageRow kRowFs{L"　せん断", L"fs（1.5×fs，1.5×fs）", L"(N/mm^2)"};
inline constexpr PageRow kRowStemHead{L"壁体", L"ft（短期許容応力度，降伏点）", L"(kN/cm^2)"};
inline constexpr PageRow kRowToeHead{L"つまさき板", L"ft（短期許容応力度，降伏点）", L"(kN/cm^2)"};
inline constexpr PageRow kRowHeelHead{L"かかと板", L"ft（短期許容応力度，降伏点）", L"(kN/cm^2)"};
inline constexpr PageRow kRowP1E{L"土圧荷重", L"P1E＝KEAw･γs･Hs^2／2･cos(θw＋δwE)", L"(kN)"};
inline constexpr PageRow kRowP2E{L"　載荷分", L"P2E＝KEAw･(ｑ－ｑd)･Hs･cos(θw＋δwE)", L"(kN)"};
inline constexpr PageRow kRowStemM{L"壁脚曲げ", L"M＝P2E･Hs／2＋P1E･Hs／3", L"(kN･m)",
                                   L"＋kh･Ws･(ys－D2)＋kh･P･Hs＋M"};
inline constexpr PageRow kRowStemQ{L"せん断力", L"Q＝P1E＋P2E＋kh×(Ws＋P)", L"(kN)"};
inline constexpr PageRow kRowSlabM{L"曲げﾓｰﾒﾝﾄ", L"M（接地圧，自重，上載土による）", L"(kN･m)"};
inline constexpr PageRow kRowSlabQ{L"せん断力", L"Q（接地圧，自重，上載土による）", L"(kN)"};
// kRowSteel and kRowBalanced each quote the provided value of the case.
inline constexpr PageRow kRowSteel{L"必要鉄筋量", L"at＝|M|／ft／j ≦ at＝%6.2f", L"(cm^2)"};
inline constexpr PageRow kRowBalanced{L"釣合鉄筋比", L"pt＝%8.4f ≦ Ptb", L""};
inline constexpr PageRow kRowShear{L"せん断応力", L"τ＝|Q|／j ≦ fs", L"(N/mm^2)"};
// Every text of the verdict row is empty.
inline constexpr PageRow kRowVerdict{L"判定", L"", L""};
// The less and greater signs are full-width forms; the with-equal signs are the mathematical ones.
inline constexpr wchar_t kSignGreaterEqual[] = L"≧";
inline constexpr wchar_t kSignLess[] = L"＜";
inline constexpr wchar_t kSignGreater[] = L"＞";
inline constexpr wchar_t kSignLessEqual[] = L"≦";
inline constexpr wchar_t kOK[] = L"OK";
inline constexpr wchar_t kNG[] = L"NG";
// These carry the sign and the limit 1.0 along with the word, so a row prints them in a single %s.
inline constexpr wchar_t kRatioOK[] = L"≦ 1.0 OK";
inline constexpr wchar_t kRatioNG[] = L"＞ 1.0 NG";

// Picks the two-character word that the %2s verdict slots take.
inline const wchar_t* Verdict(bool ok) {
    return ok ? kOK : kNG;
}

// Picks the text for the single %s of kSummaryStem and kSummarySlab.
inline const wchar_t* RatioText(bool ok) {
    return ok ? kRatioOK : kRatioNG;
}
