# The fixture piggeries' programmes worked out by hand from the programme's description, independently
# of the optimiser's code; writes fixture_tables.h beside this file (python3 fixture_tables.py).
import math
WK = 365.25/7

def r6(v):
    # Six significant figures the way the programme rounds: scaled by tens into [1, 10), written with
    # five decimals, read back, the scaling undone.
    if v == 0: return 0.0
    a = abs(v); k = 0
    if a >= 1:
        while a >= 10: a /= 10; k += 1
    else:
        while a < 1: a *= 10; k -= 1
    a = float('%.5f' % a)
    for _ in range(abs(k)): a = a * 10 if k > 0 else a / 10
    return a if v > 0 else -a

FIXA = dict(
    pig=dict(HousingDepreciationMethod="OnlyUsedFacilities", GrowCatLim=2, GrowCatGSel=1, Lpspy=2.2, Lszba=11, Lszw=10,
             Agepw=28, Occpfp=35, Sd100y=5, Sc100y=40, Dwculls=150, Pfculls=1.5, Agemate=30, Lwgsel=3, Crepg=500,
             Cgsel=40, Nb100s=5, Abcull=2, Crepb=1200, Pcullb=250, Fapdsow=2, Flargilts=1.5, Abpen=6,
             ExcessDrySowsInPens="No", Labreq=300, AvfdcnsGilt=2.5, AvfdcnsDrySow=2.5, AvFdcnsLacSow=6, AvfdcnsBoar=2.5,
             AvcstfdGilt=400, AvcstfdDrySow=380, AvcstfdLacSow=500, AvcstfdBoar=380, Hscostls=5000, Hslifels=20,
             Hscostss=500, Hslifess=10, Hscostds=300, Hslifeds=20, Hscostb=300, Hslifeb=20, Hscostg=300, Hslifeg=20,
             Hscostw=400, Hslifew=10, Hscostgr=300, Hslifegr=20, Hscostgf=250, Hslifegf=25, Maxcaptl=1e6,
             Minherdsize=50, Maxherdsize=200, Totnfarpen=30, Maxsowstalls=200, Oolabav=300, UsePermLab="Yes",
             Weanerflarav=200, Otherflarav=1500, Vetcosts=30000, Vcls=10, Vcds=10, Vcb=5, Vcp=15, Vcw=30, Vcg=30,
             Oospd=200, Cclab=250, Ovarcosts=10000, Oheadcosts=40000, EfflRegCostDryMat=2, EfflDispCostDryMat=3,
             EfflTreatmentCostDryMat=4, EfflRegCostNit=100, EfflRevenueNit=600),
    dsgb=dict(DM=(500, 50), N=(40, 2)), ls=dict(DM=(1200, 100), N=(90, 5)),
    groups=[dict(Code="M1", Sex="Male", GrowerPC=100, Pigltfdcons=0.02, Pigltfdcst=1000, Presalwt=4,
                 Saleconstrainttype="Unrestricted", Salconbuyer=0, Dwsalcon=0, Nfsalcon=0,
                 Buyer=["B1", "", ""], Mcpps=[5, 0, 0],
                 sales=[
                     dict(Aegp=63, Lwsale=22, Actsdw=16, price=[0, 0, 0], cd=2.0, elig="No", con=0.3, edt=0.03, eds=0.04, afc=0.6, acf=900, uf=(80, 8), w=(10, 0.5)),
                     dict(Aegp=105, Lwsale=55, Actsdw=41, price=[3.5, 0, 0], cd=1.0, elig="Yes", con=0.5, edt=0.05, eds=0.05, afc=1.6, acf=500, uf=(220, 20), w=(30, 1.0)),
                     dict(Aegp=140, Lwsale=85, Actsdw=64, price=[3.8, 0, 0], cd=0.5, elig="Yes", con=0.7, edt=0.07, eds=0.06, afc=2.2, acf=460, uf=(300, 25), w=(40, 1.2)),
                     dict(Aegp=165, Lwsale=105, Actsdw=80, price=[4.0, 0, 0], cd=0.5, elig="Yes", con=0.8, edt=0.08, eds=0.07, afc=2.5, acf=440, uf=(340, 28), w=(45, 1.4)),
                 ])])

import copy
FIXB = copy.deepcopy(FIXA)
FIXB['pig'].update(HousingDepreciationMethod="AllFacilities", ExcessDrySowsInPens="Yes", Cclab=180, Maxsowstalls=60)
g = FIXB['groups'][0]
g.update(Code="F1", Sex="Female", Saleconstrainttype="Minimum", Salconbuyer=1, Dwsalcon=4, Nfsalcon=100,
         Buyer=["B1", "B2", ""], Mcpps=[5, 7, 0])
for s, p2 in zip(g['sales'], [0, 3.6, 3.7, 3.6]):
    s['price'][1] = p2

def build(fx, pass_kind):
    P = fx['pig']; G = fx['groups']
    allF = P['HousingDepreciationMethod'] == "AllFacilities"
    penned = P['ExcessDrySowsInPens'] == "Yes"
    females = [i for i, gr in enumerate(G, 1) if gr['Sex'] == "Female" and gr['GrowerPC'] > 0]
    gilt = 0
    # gilt source group: Growcatgsel in range, away from a male group while females are in use
    gsel = P['GrowCatGSel']
    if not (1 <= gsel <= len(G)): gsel = 1
    if G[gsel-1]['Sex'] == "Male" and females: gsel = females[-1]
    if females: gilt = gsel
    S = lambda gi, j: G[gi-1]['sales'][j-1]
    ns = lambda gi: len(G[gi-1]['sales'])
    SMI = P['Agemate']*7 - S(gsel, P['Lwgsel'])['Aegp']
    fL = P['Agepw']*P['Lpspy']/365.25
    W = P['Lpspy']*P['Lszw']; B = P['Lpspy']*P['Lszba']; BPS = P['Nb100s']/100
    vet = P['Vetcosts']/100
    VD, VL, VP, VW, VG, VB = (vet*P[k]/100 for k in ('Vcds', 'Vcls', 'Vcp', 'Vcw', 'Vcg', 'Vcb'))
    VPpig = VP/B; VWpig = VW/W
    def days(gi, j): return S(gi, 1)['Aegp'] - P['Agepw'] if j == 1 else S(gi, j)['Aegp'] - S(gi, j-1)['Aegp']
    def space(gi, j): return S(gi, j)['con'] + S(gi, j)['edt']
    def hcost(j): return P['Hscostgf'] if j > P['GrowCatLim'] else P['Hscostgr']
    def hlife(j): return P['Hslifegf'] if j > P['GrowCatLim'] else P['Hslifegr']
    def mort(gi, j): return S(gi, j)['cd']/100
    def fclass(gi, j): return 1 if j <= min(P['GrowCatLim'], ns(gi)) else 2
    def net(n):
        if n == 0: return P.get('EfflRegCostDryMat', 0) + P.get('EfflDispCostDryMat', 0) + P.get('EfflTreatmentCostDryMat', 0) - P.get('EfflRevenueDryMat', 0)
        if n == 1: return P.get('EfflRegCostNit', 0) - P.get('EfflRevenueNit', 0)
        return 0
    def open_buyer(gi, j, k):
        gr = G[gi-1]
        if gr['Buyer'][k-1].strip() == "": return False
        closed = gr['Dwsalcon'] == j and gr['Saleconstrainttype'] in ("Exactly", "Maximum") and gr['Nfsalcon'] == 0 and gr['Salconbuyer'] == k
        return not closed
    cols = []
    def col(name): cols.append(name); return name
    col("DrySows"); col("StalledSows")
    if allF: col("IdleStalls")
    if penned: col("PennedSows")
    col("LactatingSows")
    if allF: col("IdlePens")
    for n in ("Sows", "CullSows", "Depreciation"): col(n)
    if gilt: col("SelectedGilts")
    for gi in range(len(G), 0, -1): col(f"PigletsBorn[{gi}]")
    if allF: col("IdleWeanerArea")
    for gi in range(1, len(G)+1):
        for j in range(1, ns(gi)+1): col(f"PigsInPeriod[{gi}][{j}]")
    sold = {}
    for gi in range(1, len(G)+1):
        for j in range(2, ns(gi)+1):
            if S(gi, j)['elig'] == "Yes":
                for k in (1, 2, 3):
                    if open_buyer(gi, j, k): sold[(gi, k, j)] = col(f"PigsSold[{gi}][{k}][{j}]")
    col("BreederFeedCost"); col("LactatingFeedCost")
    for m in (0, 1, 2):
        for gi in range(1, len(G)+1): col(f"GroupFeedCost[{gi}][{m}]")
    col("Boars")
    for n in range(10): col(f"EffluentCost[{n}]")
    if allF: col("IdleOtherArea")
    for n in ("OwnerLabour", "CasualLabour", "PurchasedGilts"): col(n)

    rows = []; sense = {}; rhs = {}
    def row(name, s, v=0.0): rows.append(name); sense[name] = s; rhs[name] = v
    row("MaxHerd", 1, P['Maxherdsize'])
    if P['Minherdsize'] > 0: row("MinHerd", -1, P['Minherdsize'])
    row("LabourNeed", 1)
    if pass_kind == 2: row("OwnerLabourLimit", -1 if P['Cclab'] != P['Oospd'] else 0, P['Oolabav'])
    else: row("OwnerLabourLimit", 1, P['Oolabav'])
    row("WeanerArea", 1, P['Weanerflarav']*WK)
    if allF: row("WeanerAreaAll", -1, P['Weanerflarav']*WK)
    row("OtherArea", 1, P['Otherflarav']*WK)
    if allF: row("OtherAreaAll", -1, P['Otherflarav']*WK)
    row("DrySowHousing", 0)
    row("StallLimit", 1, P['Maxsowstalls'])
    if allF: row("StallsAll", -1, P['Maxsowstalls'])
    row("FarrowingPens", 1, P['Totnfarpen']*WK)
    if allF: row("FarrowingPensAll", -1, P['Totnfarpen']*WK)
    for n in ("CullRate", "DrySowShare", "LactatingShare", "GiltReplacement", "BoarRatio", "DepreciationSum"): row(n, 0)
    row("CapitalLimit", 1, P['Maxcaptl'])
    for n in ("BreederFeedQty", "BreederFeedCostSum", "LactatingFeedQty", "LactatingFeedCostSum"): row(n, 1)
    salelimit = {}
    for gi, gr in enumerate(G, 1):
        t = gr['Saleconstrainttype']
        if t != "Unrestricted" and open_buyer(gi, gr['Dwsalcon'], gr['Salconbuyer']):
            s = {"Exactly": 0, "Minimum": -1, "Maximum": 1}[t]
            row(f"SaleLimit[{gi}]", s, gr['Nfsalcon']); salelimit[gi] = f"SaleLimit[{gi}]"
    for m in (0, 1, 2):
        for gi in range(1, len(G)+1): row(f"GroupFeedCostSum[{gi}][{m}]", 1)
    for gi in range(1, len(G)+1): row(f"BirthRow[{gi}]", 0); row(f"WeaningRow[{gi}]", 0)
    for gi in range(1, len(G)+1):
        for j in range(1, ns(gi)+1): row(f"PeriodFlow[{gi}][{j}]", 0)
    for gi in range(1, len(G)+1):
        for j in range(ns(gi)+1, 4): row(f"PeriodFlow[{gi}][{j}]", 1)
    for n in range(10): row(f"EffluentCostSum[{n}]", 0); row(f"EffluentQty[{n}]", 1)

    E = {}
    def put(r, c, v): E[(r, c)] = v
    obj = {}
    obj["DrySows"] = -VD/(1-fL); obj["LactatingSows"] = -VL/fL
    if gilt: obj["SelectedGilts"] = -P['Cgsel']
    obj["Sows"] = -P['Ovarcosts']/100; obj["CullSows"] = P['Pfculls']*P['Dwculls']
    for gi in range(1, len(G)+1):
        gr = G[gi-1]
        obj[f"PigletsBorn[{gi}]"] = -VPpig
        obj[f"PigsInPeriod[{gi}][1]"] = -VWpig
        Sg = 0; n_ = W*(1-mort(gi, 1))
        for j in range(2, gr['Presalwt']+1):
            Sg += days(gi, j)*n_; n_ *= 1-mort(gi, j)
        for j in range(2, ns(gi)+1): obj[f"PigsInPeriod[{gi}][{j}]"] = -days(gi, j)*VG/Sg if Sg > 0 else 0
        for (g2, k, j), c in sold.items():
            if g2 == gi: obj[c] = S(gi, j)['price'][k-1]*S(gi, j)['Actsdw'] - gr['Mcpps'][k-1]
        for m in (0, 1, 2): obj[f"GroupFeedCost[{gi}][{m}]"] = -1
    obj["BreederFeedCost"] = -1; obj["LactatingFeedCost"] = -1; obj["Depreciation"] = -1
    for n in range(10): obj[f"EffluentCost[{n}]"] = -1 if net(n) >= 0 else 1
    obj["Boars"] = -((P['Crepb']-P['Pcullb'])/P['Abcull'] + VB/BPS)
    obj["OwnerLabour"] = -P['Oospd']
    obj["CasualLabour"] = -(P['Oospd']+1) if pass_kind == 1 else -P['Cclab']
    obj["PurchasedGilts"] = -P['Crepg']

    put("MaxHerd", "Sows", 1)
    if "MinHerd" in sense: put("MinHerd", "Sows", 1)
    for gi, r in salelimit.items():
        gr = G[gi-1]; put(r, sold[(gi, gr['Salconbuyer'], gr['Dwsalcon'])], 1)
    # feed
    dry = -P['AvfdcnsDrySow']*365.25/100; gq = -P['AvfdcnsGilt']*SMI/100; bq = -P['AvfdcnsBoar']*365.25/100
    put("BreederFeedQty", "DrySows", dry); put("BreederFeedQty", "PurchasedGilts", gq); put("BreederFeedQty", "Boars", bq)
    put("BreederFeedCostSum", "DrySows", P['AvcstfdDrySow']*abs(dry)/10)
    put("BreederFeedCostSum", "PurchasedGilts", P['AvcstfdGilt']*abs(gq)/10)
    put("BreederFeedCostSum", "Boars", P['AvcstfdBoar']*abs(bq)/10)
    if gilt:
        put("BreederFeedQty", "SelectedGilts", gq); put("BreederFeedCostSum", "SelectedGilts", P['AvcstfdGilt']*abs(gq)/10)
    put("BreederFeedCostSum", "BreederFeedCost", -1)
    put("LactatingFeedQty", "LactatingSows", -P['AvFdcnsLacSow']*365.25/100)
    put("LactatingFeedCostSum", "LactatingSows", P['AvcstfdLacSow']*P['AvFdcnsLacSow']*365.25/100/10)
    put("LactatingFeedCostSum", "LactatingFeedCost", -1)
    for gi in range(1, len(G)+1):
        gr = G[gi-1]
        A1 = gr['Pigltfdcons']*P['Agepw']/100; A2 = gr['Pigltfdcst']*A1/10
        A3 = days(gi, 1)*S(gi, 1)['afc']/100; A4 = S(gi, 1)['acf']*A3/10
        put(f"GroupFeedCostSum[{gi}][0]", f"PigletsBorn[{gi}]", A2)
        put(f"GroupFeedCostSum[{gi}][0]", f"PigsInPeriod[{gi}][1]", A4)
        put(f"GroupFeedCostSum[{gi}][0]", f"GroupFeedCost[{gi}][0]", -1)
        for j in range(2, ns(gi)+1):
            put(f"GroupFeedCostSum[{gi}][{fclass(gi, j)}]", f"PigsInPeriod[{gi}][{j}]", S(gi, j)['acf']*(days(gi, j)*S(gi, j)['afc']/100)/10)
        put(f"GroupFeedCostSum[{gi}][1]", f"GroupFeedCost[{gi}][1]", -1)
        put(f"GroupFeedCostSum[{gi}][2]", f"GroupFeedCost[{gi}][2]", -1)
    # effluent (components 0 dry matter and 1 nitrogen carry values in the fixtures)
    for n in range(10):
        key = {0: 'DM', 1: 'N'}.get(n)
        ls = sum(fx['ls'][key]) if key else 0; dsgb = sum(fx['dsgb'][key]) if key else 0
        entries = [("LactatingSows", -ls*365.25)]
        for c in ("DrySows", "SelectedGilts" if gilt else None, "PurchasedGilts", "Boars"):
            if c: entries.append((c, -dsgb*365.25))
        for gi in range(1, len(G)+1):
            for j in range(1, ns(gi)+1):
                s = S(gi, j); d = (s['uf'][n] + s['w'][n]) if n < 2 else 0
                entries.append((f"PigsInPeriod[{gi}][{j}]", -d*days(gi, j)))
        for c, q in entries:
            if q != 0:
                put(f"EffluentQty[{n}]", c, q)
                if abs(net(n))*abs(q)/1e6 != 0: put(f"EffluentCostSum[{n}]", c, abs(net(n))*abs(q)/1e6)
        put(f"EffluentCostSum[{n}]", f"EffluentCost[{n}]", -1)
    # herd structure
    put("CullRate", "Sows", -P['Sc100y']/100); put("CullRate", "CullSows", 1)
    put("DrySowShare", "DrySows", -1); put("DrySowShare", "Sows", 1-fL)
    put("LactatingShare", "LactatingSows", -1); put("LactatingShare", "Sows", fL)
    if gilt: put("GiltReplacement", "SelectedGilts", -1)
    put("GiltReplacement", "Sows", (P['Sc100y']+P['Sd100y'])/100); put("GiltReplacement", "PurchasedGilts", -1)
    put("BoarRatio", "Sows", BPS); put("BoarRatio", "Boars", -1)
    # grower groups
    for gi in range(1, len(G)+1):
        gr = G[gi-1]
        put(f"BirthRow[{gi}]", "Sows", -gr['GrowerPC']/100*B); put(f"BirthRow[{gi}]", f"PigletsBorn[{gi}]", 1)
        put(f"WeaningRow[{gi}]", f"PigletsBorn[{gi}]", -P['Lszw']/P['Lszba']); put(f"WeaningRow[{gi}]", f"PigsInPeriod[{gi}][1]", 1)
        put(f"PeriodFlow[{gi}][1]", f"PigsInPeriod[{gi}][1]", -(1-mort(gi, 1))); put(f"PeriodFlow[{gi}][1]", f"PigsInPeriod[{gi}][2]", 1)
        for j in range(2, ns(gi)+1):
            put(f"PeriodFlow[{gi}][{j}]", f"PigsInPeriod[{gi}][{j}]", -(1-mort(gi, j)))
            if j < ns(gi): put(f"PeriodFlow[{gi}][{j}]", f"PigsInPeriod[{gi}][{j+1}]", 1)
            for k in (1, 2, 3):
                if (gi, k, j) in sold: put(f"PeriodFlow[{gi}][{j}]", sold[(gi, k, j)], 1)
    if gilt: put(f"PeriodFlow[{gilt}][{P['Lwgsel']}]", "SelectedGilts", 1)
    # housing, labour
    put("DrySowHousing", "DrySows", 1); put("DrySowHousing", "StalledSows", -1)
    if penned: put("DrySowHousing", "PennedSows", -1)
    put("StallLimit", "StalledSows", 1)
    if allF: put("StallsAll", "StalledSows", 1); put("StallsAll", "IdleStalls", 1)
    put("FarrowingPens", "LactatingSows", P['Occpfp']*WK/P['Agepw'])
    if allF: put("FarrowingPensAll", "LactatingSows", P['Occpfp']*WK/P['Agepw']); put("FarrowingPensAll", "IdlePens", WK)
    put("LabourNeed", "Sows", P['Labreq']/100); put("LabourNeed", "OwnerLabour", -1); put("LabourNeed", "CasualLabour", -1)
    put("OwnerLabourLimit", "OwnerLabour", 1)
    # floor area
    other = []
    if penned: other.append(("PennedSows", P['Fapdsow']*WK))
    if gilt: other.append(("SelectedGilts", SMI/7*P['Flargilts']))
    other.append(("PurchasedGilts", SMI/7*P['Flargilts']))
    for gi in range(1, len(G)+1):
        for j in range(2, ns(gi)+1):
            other.append((f"PigsInPeriod[{gi}][{j}]", days(gi, j)/7*space(gi, j)))
            for k in (1, 2, 3):
                if (gi, k, j) in sold: other.append((sold[(gi, k, j)], days(gi, j)/7*S(gi, j)['eds']))
    other.append(("Boars", P['Abpen']*WK))
    for c, v in other:
        put("OtherArea", c, v)
        if allF: put("OtherAreaAll", c, v)
    for gi in range(1, len(G)+1):
        v = days(gi, 1)/7*space(gi, 1)
        put("WeanerArea", f"PigsInPeriod[{gi}][1]", v)
        if allF: put("WeanerAreaAll", f"PigsInPeriod[{gi}][1]", v)
    if allF: put("WeanerAreaAll", "IdleWeanerArea", WK); put("OtherAreaAll", "IdleOtherArea", WK)
    # capital
    cap = {}
    cap["StalledSows"] = P['Hscostss']
    if penned: cap["PennedSows"] = P['Fapdsow']*P['Hscostds']
    cap["LactatingSows"] = P['Occpfp']/P['Agepw']*P['Hscostls']
    cap["Sows"] = P['Crepg']; cap["Boars"] = P['Abpen']*P['Hscostb'] + P['Crepb']
    gc = SMI/365.25*(P['Flargilts']*P['Hscostg'] + P['Crepg'])
    if gilt: cap["SelectedGilts"] = gc
    cap["PurchasedGilts"] = gc
    if allF: cap.update(IdleStalls=P['Hscostss'], IdlePens=P['Hscostls'], IdleWeanerArea=P['Hscostw'], IdleOtherArea=P['Hscostgf'])
    AFC = lambda c, k: P['Avfdcns'+c if c != 'LacSow' else 'AvFdcnsLacSow']*365.25*P['Avcstfd'+c]/1000
    AFC2 = P['AvfdcnsDrySow']*365.25*P['AvcstfdDrySow']/1000
    AFC3 = P['AvFdcnsLacSow']*365.25*P['AvcstfdLacSow']/1000
    AFC4 = P['AvfdcnsBoar']*365.25*P['AvcstfdBoar']/1000
    L = P['Labreq']/100*(P['Oospd'] if P['Oospd'] > 0 else P['Cclab'])
    C = AFC3*fL + VL + P['Ovarcosts']/100 + AFC2*(1-fL) + VD + AFC4*BPS + VB + L
    D = C/B/365.25; R = P['Lszw']/P['Lszba']
    for gi in range(1, len(G)+1):
        gr = G[gi-1]
        A1 = gr['Pigltfdcons']*P['Agepw']/100; A2 = gr['Pigltfdcst']*A1/10
        A3 = days(gi, 1)*S(gi, 1)['afc']/100; A4 = S(gi, 1)['acf']*A3/10
        cap[f"PigletsBorn[{gi}]"] = P['Agepw']/365.25*(A2+VPpig) + P['Agepw']*D
        carry = (A2+VPpig)/R; prev = A4 + VWpig
        cap[f"PigsInPeriod[{gi}][1]"] = (P['Hscostw']*space(gi, 1) + carry + prev)*days(gi, 1)/365.25 + days(gi, 1)*D/R
        deaths = (1-R)*B
        for j in range(2, ns(gi)+1):
            c = mort(gi, j-1); deaths += (B-deaths)*c
            carry = prev/(1-c) + carry
            prev = S(gi, j)['acf']*S(gi, j)['afc']/1000*days(gi, j) - obj[f"PigsInPeriod[{gi}][{j}]"]
            cap[f"PigsInPeriod[{gi}][{j}]"] = (hcost(j)*space(gi, j) + carry + prev)*days(gi, j)/365.25 + days(gi, j)*D*B/(B-deaths)
            for k in (1, 2, 3):
                if (gi, k, j) in sold: cap[sold[(gi, k, j)]] = S(gi, j)['eds']*days(gi, j)/365.25*hcost(j)
    for c, v in cap.items(): put("CapitalLimit", c, v)
    dep = {"Depreciation": -1, "StalledSows": cap["StalledSows"]/P['Hslifess'], "LactatingSows": cap["LactatingSows"]/P['Hslifels']}
    if penned: dep["PennedSows"] = cap["PennedSows"]/P['Hslifeds']
    if allF: dep.update(IdleStalls=P['Hscostss']/P['Hslifess'], IdlePens=P['Hscostls']/P['Hslifels'], IdleWeanerArea=P['Hscostw']/P['Hslifew'], IdleOtherArea=P['Hscostgf']/P['Hslifegf'])
    for gi in range(1, len(G)+1):
        dep[f"PigsInPeriod[{gi}][1]"] = days(gi, 1)/365.25*space(gi, 1)*P['Hscostw']/P['Hslifew']
        for j in range(2, ns(gi)+1):
            dep[f"PigsInPeriod[{gi}][{j}]"] = days(gi, j)/365.25*space(gi, j)*hcost(j)/hlife(j)
            for k in (1, 2, 3):
                if (gi, k, j) in sold: dep[sold[(gi, k, j)]] = days(gi, j)/365.25*S(gi, j)['eds']*hcost(j)/hlife(j)
    gd = SMI/365.25*P['Hscostg']*P['Flargilts']/P['Hslifeg']
    if gilt: dep["SelectedGilts"] = gd
    dep["PurchasedGilts"] = gd
    dep["Boars"] = P['Hscostb']*P['Abpen']/P['Hslifeb']
    for c, v in dep.items(): put("DepreciationSum", c, v)
    for r in rows:
        if rhs[r] != 0: put(r, "RHS", rhs[r])
    for c, v in obj.items():
        if v != 0: put("Objective", c, v)
    return cols, rows, sense, {k: r6(v) for k, v in E.items() if v != 0}

out = ["#pragma once", "// Hand-computed programmes of the two fixture piggeries (tests/optimiser/fixture_piggery.h), written",
       "// by fixture_tables.py: row and column",
       "// names in number order, row senses, and every nonzero coefficient, right-hand side (column \"RHS\")",
       "// and objective coefficient (row \"Objective\"), rounded to six significant figures as the programme is.", "",
       "#include <vector>", "", "// Kept as fixture_tables.py writes it.", "// clang-format off", "", "namespace tvlptest {", "",
       "struct ExpectedEntry {", "  const char* row;", "  const char* column;", "  double value;", "};",
       "struct ExpectedRow {", "  const char* name;", "  int sense;", "};",
       "struct ExpectedProgramme {", "  std::vector<const char*> columns;", "  std::vector<ExpectedRow> rows;",
       "  std::vector<ExpectedEntry> entries;", "};", ""]
for name, fx, passes in (("FixtureA", FIXA, (0,)), ("FixtureB", FIXB, (1, 2))):
    for p in passes:
        cols, rows, sense, E = build(fx, p)
        out.append(f"inline const ExpectedProgramme k{name}Pass{p}{{")
        out.append("    {" + ", ".join(f'"{c}"' for c in cols) + "},")
        out.append("    {" + ", ".join(f'{{"{r}", {sense[r]}}}' for r in rows) + "},")
        out.append("    {")
        for (r, c), v in E.items(): out.append(f'        {{"{r}", "{c}", {v!r}}},')
        out.append("    }};")
        out.append("")
out.append("}  // namespace tvlptest")
open(__import__('os').path.join(__import__('os').path.dirname(__file__), 'fixture_tables.h'), 'w').write("\n".join(out) + "\n")
print("ok", len(build(FIXA, 0)[3]), len(build(FIXB, 1)[3]))
